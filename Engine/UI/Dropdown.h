// A choice among options (text and/or picture). Clicking opens a list above every
// other canvas; choosing an option closes it and reports the new index. Items are
// named "Item <index>: <text>" so tests and navigation can find them.
#pragma once

#include <string>
#include <vector>

#include "Engine/UI/ListenerEvent.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Engine {

class Canvas;
class RectTransform;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };
    ListenerEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();
    int value() const { return _value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();

    Text* captionText() const { return _caption.Get(); }
    void SetCaptionText(Text* t) { _caption = Ref<Text>(t); RefreshShownValue(); }
    Image* captionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* i) { _captionImage = Ref<Image>(i); RefreshShownValue(); }
    float itemHeight = 40.0f;
    glm::vec4 listColor{0.15f, 0.15f, 0.15f, 0.95f};
    glm::vec4 itemTextColor{1.0f};

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<Image> _captionImage;
};

}  // namespace Engine
