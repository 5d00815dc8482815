// The creative slot browser of the main menu: the worlds newest played first, the
// count against the slot limit, a world's detail view (play, delete) and the
// new-world form. It raises play and delete requests; the menu screen carries them out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Persistence/AllCreativeSlotsSaveModel.h"
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Worlds {
class CreativeWorldStateSystem;
namespace Data { class WorldSettingsData; }
}  // namespace Tolvarin::Core::Worlds

namespace Tolvarin::Game::MainMenu {

class SaveSlotCreateUI;
class SaveSlotItemUI;
class SaveSlotViewUI;

class CreativeModeMenuUI : public Engine::Component {
public:
    using RowTemplate = std::function<SaveSlotItemUI*(Engine::RectTransform* parent)>;

    Engine::Event<const Core::Persistence::CreativeSlotSaveModel&> OnPlayCreativeModeEvent;
    Engine::Event<const Core::Persistence::CreativeSlotSaveModel&> OnDeleteCreativeSaveEvent;

    Engine::Button* _closeCreativeMenuButton = nullptr;
    Engine::Button* _addCreativeWorldButton = nullptr;
    Engine::Text* _slotsCountLabel = nullptr;
    SaveSlotCreateUI* _createUI = nullptr;
    SaveSlotViewUI* _viewUI = nullptr;
    Engine::RectTransform* _saveSlotsParent = nullptr;
    RowTemplate _saveSlotItemTemplate;
    // The slots and their limit: the creative world state and the creative settings.
    Core::Worlds::CreativeWorldStateSystem* _worldState = nullptr;
    const Core::Worlds::Data::WorldSettingsData* _worldSettings = nullptr;

    void Show();
    void Hide();
    bool IsShown() const;

    SaveSlotItemUI* SelectedRow() const { return _seletectedSaveSlotUi; }
    int SlotsCount() const { return _saveSlotsCount; }
    // The rows in their order on screen.
    std::vector<SaveSlotItemUI*> Rows() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Limit() const;
    void RefreshCount();
    void RebuildRows();
    void Select(SaveSlotItemUI* row);
    void PlaySelected();
    void DeleteSelected();
    void OpenCreate();
    void CreateWorld(const std::string& name, Core::Worlds::Data::WorldBiomeType biome);

    SaveSlotItemUI* _seletectedSaveSlotUi = nullptr;
    std::vector<SaveSlotItemUI*> _rows;
    int _saveSlotsCount = 0;
    std::vector<Engine::Subscription> _rowSelects;
    Engine::Subscription _close, _add, _viewPlay, _viewDelete, _create;
};

}  // namespace Tolvarin::Game::MainMenu
