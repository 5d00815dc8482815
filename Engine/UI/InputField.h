// A one-line text field: click (or submit) to edit, type, Enter to finish, Escape to
// give up the edit. The text is shown in its label; the placeholder shows while empty.
// While editing, a caret blinks at the edit position on unscaled time (so it blinks
// in a paused game too), shown steadily for a moment after every edit or move.
#pragma once

#include <string>

#include "Engine/UI/Image.h"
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
    // Seconds the caret is shown, then hidden, in turn.
    static constexpr double CaretBlinkHalfPeriod = 0.53;
    // The caret's place in the label's local units: x at the edit position, y on its line's baseline.
    static glm::vec2 CaretPoint(Text& label, int caret);
    // The caret's bar (made when the first edit starts), and whether it shows now.
    Image* caret() const { return _caretBar.Get(); }
    bool caretVisible() const;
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
    void Update() override;

private:
    void UpdateCaret();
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
    Ref<Image> _caretBar;
    double _caretShownAt = 0.0;  // unscaled time of the last edit or move
    int _caretShownFor = -1;     // the caret position the bar was placed at
    std::string _caretShownText;
};

}  // namespace Engine
