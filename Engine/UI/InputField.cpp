/*
 * Turns clicks, key names and typed UTF-8 into edits of one string, shown through a label, a
 * placeholder and a blinking caret bar. Edits are made on a UTF-32 copy, so one index is one code
 * point, and go back through Set, which applies the limit, keeps the caret in range, refreshes the
 * label and notifies. ActivateInputField opens an edit and EndEdit closes it; keys and text that
 * come outside an edit are ignored. The per-frame Update only creates, places and blinks the bar.
 */
#include "Engine/UI/InputField.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

std::u32string ToU32(const std::string& s) {
    auto cps = DecodeUtf8(s);
    return std::u32string(cps.begin(), cps.end());
}

std::string ToUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) AppendUtf8(out, static_cast<std::uint32_t>(c));
    return out;
}

}  // namespace

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ended before the base class shuts down, so listeners still get onEndEdit with the text typed
    // so far.
    if (_editing) EndEdit(false);
    Selectable::OnDisable();
}

void InputField::SetCharacterLimit(int n) {
    // A negative limit becomes 0, which means no limit. Text that is already too long is cut
    // without raising onValueChanged: a limit of 3 turns "abcde" into "abc".
    _limit = n < 0 ? 0 : n;
    if (_limit > 0) {
        auto u = ToU32(_text);
        if (static_cast<int>(u.size()) > _limit) Set(ToUtf8(u.substr(0, static_cast<std::size_t>(_limit))), false);
    }
}

void InputField::Set(std::string t, bool notify) {
    auto u = ToU32(t);
    if (_limit > 0 && static_cast<int>(u.size()) > _limit) {
        u.resize(static_cast<std::size_t>(_limit));
        t = ToUtf8(u);
    }
    // Compared after the cut, so text trimmed back to what the field already held raises no event.
    bool changed = t != _text;
    _text = std::move(t);
    // During an edit the caret stays put unless the text is now shorter than it; outside an edit
    // it goes to the end. Callers that insert or erase move _caret before calling Set, so it is
    // clamped against the new length and not the old one.
    _caret = std::min(_caret, static_cast<int>(u.size()));
    if (!_editing) _caret = static_cast<int>(u.size());
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(_text);
}

void InputField::UpdateLabel() {
    if (Text* label = _label.Get()) {
        // Typed markup has to show as plain characters.
        label->SetRichText(false);
        label->SetText(_text);
    }
    if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty());
}

glm::vec2 InputField::CaretPoint(Text& label, int caret) {
    const TextInfo& info = label.textInfo();
    // The caret counts characters; the laid-out characters remember their byte offsets.
    const std::string& text = label.text();
    // Steps over one code point per caret position, skipping UTF-8 continuation bytes (10xxxxxx).
    // In "éa", caret 1 gives byte 2 and caret 2 gives byte 3.
    std::size_t byte = 0;
    for (int i = 0; i < caret && byte < text.size(); ++i) {
        do ++byte;
        while (byte < text.size() && (static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80);
    }
    // The first character at or after that byte marks the spot, so a place is found even if no
    // laid-out character starts exactly there. A caret behind the last character falls through to
    // that character's right edge.
    for (const TextCharacter& ch : info.characters) {
        if (ch.sourceIndex >= static_cast<int>(byte)) return ch.origin;
    }
    if (!info.characters.empty()) {
        const TextCharacter& last = info.characters.back();
        return {last.origin.x + last.advance, last.baseline};
    }
    // Nothing typed: where the first character will go.
    const Rect r = label.rectTransform() ? label.rectTransform()->rect() : Rect{};
    float ax = 0.0f;
    switch (label.alignment()) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: ax = 0.5f; break;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: ax = 1.0f; break;
        default: break;
    }
    float baseline = info.lines.empty() ? r.yMin() : info.lines.front().baseline;
    return {r.xMin() + r.width * ax, baseline};
}

bool InputField::caretVisible() const {
    const Image* bar = _caretBar.Get();
    return bar && bar->gameObject()->activeInHierarchy() && bar->enabled();
}

void InputField::Update() { UpdateCaret(); }

void InputField::UpdateCaret() {
    Text* label = _label.Get();
    const bool editing = _editing && label && label->isActiveAndEnabled();
    if (!editing) {
        if (Image* bar = _caretBar.Get()) bar->SetEnabled(false);
        // No caret position is -1, so the next edit is sure to place the bar afresh.
        _caretShownFor = -1;
        return;
    }
    Image* bar = _caretBar.Get();
    if (bar && bar->transform().parent() != &label->transform()) {
        // The field shows its text in another label now.
        Destroy(bar->gameObject());
        bar = nullptr;
    }
    if (!bar) {
        RectTransform* rt = CreateUIObject("Caret", label->rectTransform());
        bar = rt->gameObject()->AddComponent<Image>();
        bar->SetRaycastTarget(false);
        _caretBar = Ref<Image>(bar);
        _caretShownFor = -1;
    }
    const double now = Time::unscaledTimeAsDouble();
    if (_caret != _caretShownFor || _text != _caretShownText) {
        // Placed again after every edit or move, and shown at once.
        _caretShownFor = _caret;
        _caretShownText = _text;
        _caretShownAt = now;
        const float size = label->fontSize();
        const Font* font = label->font().get();
        const float ascent = font ? font->Ascent(size) : size * 0.8f;
        const float descent = font ? font->Descent(size) : -size * 0.2f;
        RectTransform* rt = bar->rectTransform();
        const glm::vec2 pivot = label->rectTransform()->pivot();
        rt->SetAnchors(pivot, pivot);  // the label's local origin
        // The bar stands on its bottom centre, lowered from the baseline by the descent, which is
        // negative. With no font and size 20, ascent is 16 and descent -4: the bar is 20 tall, 1.6
        // wide and starts 4 below the baseline.
        rt->SetPivot({0.5f, 0.0f});
        rt->SetSizeDelta({std::max(1.0f, size * 0.08f), ascent - descent});
        const glm::vec2 at = CaretPoint(*label, _caret);
        rt->SetAnchoredPosition({at.x, at.y + descent});
    }
    bar->SetColor(label->color());
    // The age is taken modulo 1.06 s and the bar shows in the first half. An age of 0.7 hides it;
    // 1.2 wraps to 0.14 and shows it again.
    const bool on = std::fmod(now - _caretShownAt, 2.0 * CaretBlinkHalfPeriod) < CaretBlinkHalfPeriod;
    bar->SetEnabled(on);
}

void InputField::ActivateInputField() {
    if (_editing || !IsInteractable() || _readOnly) return;
    // Set before the selection changes, so a selection callback that calls back into this method
    // returns at once.
    _editing = true;
    _original = _text;
    _caret = static_cast<int>(ToU32(_text).size());
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject()) {
        es->SetSelectedGameObject(gameObject());
    }
}

void InputField::DeactivateInputField() {
    if (_editing) EndEdit(false);
}

void InputField::EndEdit(bool submitted) {
    // Cleared before the events, so a listener that deactivates or disables the field does not end
    // the same edit twice.
    _editing = false;
    onEndEdit.Invoke(_text);
    if (submitted) onSubmit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSubmit(BaseEventData&) {
    if (!_editing) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    // Losing the selection keeps the typed text, unlike Escape in OnKey.
    if (_editing) EndEdit(false);
    Selectable::OnDeselect(e);
}

bool InputField::Accepts(std::uint32_t cp, const std::u32string& current, int at) const {
    if (cp < 0x20 || cp == 0x7F) return false;
    switch (_contentType) {
        case ContentType::Standard: return true;
        case ContentType::Alphanumeric: return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
        case ContentType::IntegerNumber:
            if (cp >= '0' && cp <= '9') return true;
            // A minus is taken only at the front and only once: "5" with the caret at 0 can become
            // "-5", but not "--5".
            return cp == '-' && at == 0 && current.find(U'-') == std::u32string::npos;
        case ContentType::DecimalNumber:
            if (cp >= '0' && cp <= '9') return true;
            if (cp == '-') return at == 0 && current.find(U'-') == std::u32string::npos;
            return cp == '.' && current.find(U'.') == std::u32string::npos;
    }
    return false;
}

void InputField::OnText(const std::string& utf8) {
    if (!_editing) return;
    auto current = ToU32(_text);
    bool changed = false;
    // Each code point is checked against the text as it stands after the ones before it, and a
    // refused one is skipped without stopping the rest. Typing "1.2.3" into an empty DecimalNumber
    // field gives "1.23". Set runs once at the end, so the whole batch raises a single
    // onValueChanged.
    for (std::uint32_t cp : DecodeUtf8(utf8)) {
        if (_limit > 0 && static_cast<int>(current.size()) >= _limit) break;
        if (!Accepts(cp, current, _caret)) continue;
        current.insert(current.begin() + _caret, static_cast<char32_t>(cp));
        ++_caret;
        changed = true;
    }
    if (changed) Set(ToUtf8(current), true);
}

bool InputField::OnKey(const std::string& key) {
    if (!_editing) return false;
    auto current = ToU32(_text);
    int n = static_cast<int>(current.size());
    if (key == "backspace") {
        if (_caret > 0) {
            current.erase(static_cast<std::size_t>(_caret - 1), 1);
            --_caret;
            Set(ToUtf8(current), true);
        }
    } else if (key == "delete") {
        if (_caret < n) {
            current.erase(static_cast<std::size_t>(_caret), 1);
            Set(ToUtf8(current), true);
        }
    } else if (key == "leftArrow") {
        _caret = std::max(0, _caret - 1);
    } else if (key == "rightArrow") {
        _caret = std::min(n, _caret + 1);
    } else if (key == "home") {
        _caret = 0;
    } else if (key == "end") {
        _caret = n;
    } else if (key == "enter" || key == "numpadEnter") {
        EndEdit(true);
    } else if (key == "escape") {
        // Giving up restores what the field held before the edit.
        Set(_original, true);
        // Comes after Set, so listeners hear of the restored text before onEndEdit, which then
        // carries it too.
        EndEdit(false);
    } else if (key.size() == 1 || key == "space" || key == "tab") {
        // Printable keys arrive again as text; keep them from navigating.
    } else {
        // Other keys, such as the up arrow, are reported as unhandled. The branches above return
        // true even when nothing changed, like backspace at the start.
        return false;
    }
    return true;
}

}  // namespace Engine
