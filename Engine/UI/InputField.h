// A one-line text field: click (or submit) to edit, type, Enter to finish, Escape to
// give up the edit. The text is shown in its label; the placeholder shows while empty.
#pragma once

#include <string>

#include "Engine/UI/ListenerEvent.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Engine {

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ITextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
    ListenerEvent<const std::string&> onValueChanged;
    ListenerEvent<const std::string&> onEndEdit;
    ListenerEvent<const std::string&> onSubmit;  // ended with Enter

    const std::string& text() const { return _text; }
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    int characterLimit() const { return _limit; }  // 0: none
    void SetCharacterLimit(int n);
    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType c) { _contentType = c; }
    bool readOnly() const { return _readOnly; }
    void SetReadOnly(bool r) { _readOnly = r; }
    Text* textComponent() const { return _label.Get(); }
    void SetTextComponent(Text* t) { _label = Ref<Text>(t); UpdateLabel(); }
    Graphic* placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* g) { _placeholder = Ref<Graphic>(g); UpdateLabel(); }

    bool isFocused() const { return _editing; }
    int caretPosition() const { return _caret; }  // in characters
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    bool OnKey(const std::string& key) override;
    void OnText(const std::string& utf8) override;
    bool editing() const override { return _editing; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string t, bool notify);
    bool Accepts(std::uint32_t cp, const std::u32string& current, int at) const;
    void UpdateLabel();
    void EndEdit(bool submitted);

    std::string _text;
    std::string _original;
    int _limit = 0;
    ContentType _contentType = ContentType::Standard;
    bool _readOnly = false;
    bool _editing = false;
    int _caret = 0;
    Ref<Text> _label;
    Ref<Graphic> _placeholder;
};

}  // namespace Engine
