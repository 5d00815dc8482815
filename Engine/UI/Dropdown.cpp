/*
 * Holds the chosen index of a dropdown and builds its popup list on demand. Index changes go
 * through Set, which clamps, redraws the caption and then notifies. Show creates two objects under
 * the root canvas, a blocker and the list with one button per option, and keeps references to
 * both. Picking an item or clicking the blocker runs Hide, which destroys both objects. The list
 * copies the options when it opens, so later option changes appear the next time it is shown.
 */
#include "Engine/UI/Dropdown.h"

#include <algorithm>

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

// The blocker sits one below this, at 29999, so the list stays in front of it.
constexpr int ListSortingOrder = 30000;

}  // namespace

// The old index is kept if it still fits and is otherwise clamped without notifying: index 4 with
// 3 new options becomes 2.
void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    Set(_value, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) _options.push_back(OptionData{t, nullptr});
    // The index does not move, but options added to an empty dropdown give index 0 something to
    // show.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

// Goes back to index 0 without raising onValueChanged.
void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // The size is cast before subtracting, so an empty list gives -1 and then 0 instead of
    // wrapping around. With 3 options, 7 becomes 2 and -1 becomes 0.
    int max = std::max(0, static_cast<int>(_options.size()) - 1);
    v = std::clamp(v, 0, max);
    bool changed = v != _value;
    _value = v;
    RefreshShownValue();
    // Runs last so that listeners see the new value and caption. Setting the current index again
    // raises nothing.
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // With no options the index is still 0, so the range check is what prevents a read past the
    // end. A null option blanks the caption and turns the picture off.
    const OptionData* o = _value >= 0 && _value < static_cast<int>(_options.size()) ? &_options[static_cast<std::size_t>(_value)] : nullptr;
    if (Text* t = _caption.Get()) t->SetText(o ? o->text : std::string());
    if (Image* i = _captionImage.Get()) {
        i->SetSprite(o ? o->image : nullptr);
        i->SetEnabled(o && o->image);
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) return;
    auto* self = GetComponent<RectTransform>();
    Canvas* canvas = self ? self->canvas() : nullptr;
    if (!canvas) return;
    auto* root = canvas->rootCanvas()->rectTransform();
    if (!root) return;

    // A transparent blocker over everything closes the list when clicked outside it.
    RectTransform* blocker = CreateUIObject("Blocker", root);
    auto* blockerCanvas = blocker->gameObject()->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(ListSortingOrder - 1);
    blocker->Stretch();
    blocker->gameObject()->AddComponent<Image>()->SetColor(Colors::Clear);
    auto* blockerButton = blocker->gameObject()->AddComponent<Button>();
    blockerButton->navigation().mode = NavigationMode::None;
    _blocker = Ref<GameObject>(blocker->gameObject());
    blockerButton->onClick.AddListener([this] { Hide(); });

    RectTransform* list = CreateUIObject("Dropdown List", root);
    auto* listCanvas = list->gameObject()->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(ListSortingOrder);
    list->gameObject()->AddComponent<Image>()->SetColor(listColor);
    _list = Ref<GameObject>(list->gameObject());
    // Just below the dropdown, as wide as it is.
    Rect screen = self->screenRect();
    // The screen rectangle is in pixels while sizes here are in canvas units: 320 pixels at scale
    // 2 makes a list 160 units wide.
    float scale = canvas->rootCanvas()->scaleFactor();
    float width = screen.width / scale;
    float height = itemHeight * static_cast<float>(_options.size());
    list->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    // With the pivot at its top left, the list hangs down from the dropdown's bottom left corner.
    list->SetPivot({0.0f, 1.0f});
    list->SetSizeDelta({width, height});
    list->SetAnchoredPosition(glm::vec2(screen.x, screen.y) / scale);

    float fontSize = _caption ? _caption->fontSize() : 14.0f;
    Selectable* current = nullptr;
    for (std::size_t i = 0; i < _options.size(); ++i) {
        const OptionData& o = _options[i];
        RectTransform* item = CreateUIObject("Item " + std::to_string(i) + ": " + o.text, list);
        item->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        item->SetPivot({0.5f, 1.0f});
        item->SetSizeDelta({0.0f, itemHeight});
        // Rows stack downwards from the top edge: at height 40, item 2 sits at -80.
        item->SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
        auto* bg = item->gameObject()->AddComponent<Image>();
        bg->SetColor(static_cast<int>(i) == _value ? glm::vec4(1.0f, 1.0f, 1.0f, 0.25f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.05f));
        auto* button = item->gameObject()->AddComponent<Button>();
        button->SetTargetGraphic(bg);
        int index = static_cast<int>(i);
        button->onClick.AddListener([this, index] {
            // Closing first means listeners of onValueChanged already find the dropdown collapsed.
            Hide();
            SetValue(index);
        });
        if (index == _value) current = button;
        float textLeft = 10.0f;
        if (o.image) {
            RectTransform* icon = CreateUIObject("Item Image", item);
            icon->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
            icon->SetSizeDelta(glm::vec2(itemHeight - 8.0f));
            // At itemHeight 40 the picture is 32 units square, placed at x = 6 + 16 = 22, and the
            // text then starts at 44 instead of 10.
            icon->SetAnchoredPosition({6.0f + (itemHeight - 8.0f) * 0.5f, 0.0f});
            auto* img = icon->gameObject()->AddComponent<Image>();
            img->SetSprite(o.image);
            img->SetPreserveAspect(true);
            img->SetRaycastTarget(false);
            textLeft = itemHeight + 4.0f;
        }
        RectTransform* label = CreateUIObject("Item Label", item);
        label->Stretch();
        label->SetOffsetMin({textLeft, 0.0f});
        label->SetOffsetMax({-10.0f, 0.0f});
        auto* text = label->gameObject()->AddComponent<Text>();
        text->SetText(o.text);
        text->SetFontSize(fontSize);
        text->SetColor(itemTextColor);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetWrapping(false);
        text->SetRaycastTarget(false);
    }
    // Arrow keys and the gamepad then start from the option in use.
    if (current) current->Select();
}

void Dropdown::Hide() {
    if (GameObject* list = _list.Get()) Destroy(list);
    if (GameObject* blocker = _blocker.Get()) Destroy(blocker);
    // Cleared here so that IsExpanded turns false at once, without depending on when the objects
    // go away.
    _list = nullptr;
    _blocker = nullptr;
    if (isActiveAndEnabled()) Select();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

// The list and blocker hang under the root canvas, not under this object, so they have to be
// removed explicitly. Unlike Hide, this does not select the dropdown.
void Dropdown::OnDisable() {
    if (GameObject* list = _list.Get()) Destroy(list);
    if (GameObject* blocker = _blocker.Get()) Destroy(blocker);
    Selectable::OnDisable();
}

}  // namespace Engine
