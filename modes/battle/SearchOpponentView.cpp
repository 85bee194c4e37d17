/*
 * Plays a search of fixed length over opponents that were chosen beforehand. Starting it clears
 * the rows of the last search and launches a routine, which shows the player's own row at once,
 * reveals opponents at random moments while the dots run, and calls back after a short pause. Each
 * row is kept in a list so that the next search can remove it.
 */
#include "modes/battle/SearchOpponentView.h"

#include "engine/ui/Ui.h"
#include "foundation/localisation/LocManager.h"

namespace {
constexpr float SearchSeconds = 3, DotSeconds = 0.6f, FoundSeconds = 0.8f;
} // namespace

void SearchOpponentView::InitializeSearch(std::vector<PlayerDescription> descriptions, Action callback) {
    _OkButton->SetActive(false);
    LocManager::SetText(_searchText, LocManager::Get("BattleMode.Search.CheckConnection"));
    RemovePlayerDescriptions();
    StartRoutine(Search(std::move(descriptions), std::move(callback)));
}

// Takes its arguments by value, because the routine outlives the call that starts it.
Routine SearchOpponentView::Search(std::vector<PlayerDescription> remaining, Action callback) {
    const auto reveal = [&](std::vector<PlayerDescription>::iterator which) {
        // The row is filled before the erase, which would leave the iterator invalid.
        GenerateDescriptionView(*which);
        remaining.erase(which);
    };
    const std::string searching = LocManager::Get("BattleMode.Search.SearchOpponents");
    float elapsed = 0, dotTimer = 0, nextReveal = Random::Range(0.1f * SearchSeconds, 0.9f * SearchSeconds);
    size_t dots = 0;

    _searchText->text = searching;
    if (const auto own = std::ranges::find_if(remaining, &PlayerDescription::mainPlayer); own != remaining.end())
        reveal(own);

    while (elapsed < SearchSeconds) {
        elapsed += Time::Delta();
        dotTimer += Time::Delta();
        if (elapsed > nextReveal && !remaining.empty()) {
            reveal(remaining.begin() + Random::Range(0, int(remaining.size())));
            const float left = SearchSeconds - elapsed;
            // The wait is 10 to 90 percent of the time left: after a reveal at second 1, the next
            // is due between 1.2 and 2.8.
            nextReveal = elapsed + Random::Range(0.1f * left, 0.9f * left);
            Haptics::Play(HapticPulse::LightImpact);
        }
        if (dotTimer > DotSeconds) {
            // Subtracting keeps the remainder, so the rhythm of the dots doesn't drift with the
            // frame length.
            dotTimer -= DotSeconds;
            dots = (dots + 1) % 4;
            _searchText->text = searching + std::string(dots, '.');
        }
        co_await NextFrame();
    }

    _searchText->text = remaining.size() < 3 ? LocManager::Get("BattleMode.Search.OpponentFound") + "\n" +
                                                   LocManager::Get("BattleMode.Search.StartingGame")
                                             : LocManager::Get("BattleMode.Search.OpponentsFound");
    co_await Seconds(FoundSeconds);
    callback();
}

void SearchOpponentView::GenerateDescriptionView(const PlayerDescription& description) {
    const auto row = Instantiate(_battleModePlayerDescriptioPrefab, *_descriptionContainer);
    row->Init(description);
    _playerDescriptions.push_back(row);
    _descriptionContainer->Get<LayoutGroup>()->Rebuild();
}

void SearchOpponentView::RemovePlayerDescriptions() {
    // Deactivated first, so the row is out of sight even if its destruction takes effect later.
    for (const auto& row : std::exchange(_playerDescriptions, {})) Destroy(row->object().SetActive(false));
}
