/*
 * Animates the player's climb through a made-up ranking: the opponents' names and icons are drawn
 * at random, and only the player's rank and score are stored. Climb picks a tier and a score gain,
 * then waits while the sequence that PlaySequence has built runs. The list scrolls past the
 * player's item, which has to lie outside the container, as the container's children are destroyed
 * for each run. When the scroll ends, Land closes the gap at the old rank.
 */
#include "modes/battle/leaderboard/LeaderBoardController.h"

#include "engine/ui/Ui.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/utilities/ExtensionMethodsList.h"

namespace OrbiskZrk::LeaderBoard {

void LeaderBoardItemController::SetRank(int rank) { rankText->text = Format("#{0}", rank); }
void LeaderBoardItemController::SetScore(int score) { scoreText->text = LocManager::Count(score); }
void LeaderBoardItemController::SetScoreVisible(bool visible) { scoreText->SetActive(visible); }
void LeaderBoardItemController::SetIcon(Sprite icon) { iconImage->sprite = std::move(icon); }
void LeaderBoardItemController::SetPlayerName(std::string name) { playerNameText->text = std::move(name); }

void LeaderBoardController::OnCreate() {
    // The three common line endings all part names, and blank lines are dropped so that they don't
    // turn up as names.
    playerNames = Split(Replace(Replace(Content::Text(playerNameData), "\r\n", "\n"), "\r", "\n"), '\n');
    std::erase(playerNames, "");
    playerItem->SetPlayerName("YOU");
}

float LeaderBoardController::RowPitch() const { return playerItem->rectTransform->height() + spacing; }

Routine LeaderBoardController::Climb(float minScore, float maxScore) {
    SetActive(true);
    const int tier = Random::Range(0, RankConfigCount());
    // The score range is cut into equal shares, one for each tier. From 100 to 400 with three
    // tiers, tier 1 gives a gain between 200 and 300.
    const float step = Ratio(maxScore - minScore, float(RankConfigCount())), low = minScore + step * tier;
    PlaySequence(tier, TruncateToInt(Random::Range(low, low + step)));
    co_await Until([this] { return IsComplete; });
}

void LeaderBoardController::PlaySequence(int rankConfigIndex, int scoreIncrease) {
    Interrupt();
    IsComplete = false;
    const RankConfig tier =
        rankConfig.empty() ? RankConfig() : rankConfig[Clamp(rankConfigIndex, 0, RankConfigCount() - 1)];
    const int oldRank = Clamp(Preferences::GetInt(playerRankPrefKey, numParticipants), 1, 999'999'999);
    // The climb stops at the top: from rank 5, a draw of 20 gives 1.
    const int newRank = std::max(1, oldRank - Random::Range(tier.min, tier.max));
    const int oldScore = Preferences::GetInt(playerScorePrefKey), newScore = SaturatingAdd(oldScore, scoreIncrease);
    // Saved before the animation, so a run that is cut short still counts and the next one starts
    // from here.
    Preferences::SetInt(playerRankPrefKey, newRank);
    Preferences::SetInt(playerScorePrefKey, newScore);

    // Made before BuildRows, which inserts the rows' fades into it.
    sequence_ = Tweens::Sequence(this);
    BuildRows(oldRank, newRank);
    // Lines the old rank's empty slot up with the origin. With a pitch of 100, climbing from 10 to
    // 7, that slot lies at -300 and the container at 300; scrolling to 0 brings slot 7 there.
    container->SetAnchoredPosition({0, (oldRank - newRank) * RowPitch()});
    playerItem->SetRank(oldRank);
    playerItem->SetScore(oldScore);

    const Ref<Object> player = playerItem->object().SetLocalScale(1);
    // Interpolates in double, as a float can't hold every whole number above 16,777,216.
    const auto count = [this](int from, int to, float seconds, void (LeaderBoardItemController::*show)(int)) {
        return Tweens::Value(this, 0.f, 1.f, seconds, [=, this](float t) {
            (*playerItem.*show)(TruncateToInt(std::lerp(double(from), double(to), t)));
        });
    };
    const float countsAt = focusTime + delayBeforeScore;
    sequence_.Append(Tweens::Scale(player, 1.1f, focusTime))
        .Append(Tweens::AnchoredMoveY(container, 0, scrollingTime).Eased(Ease::InOutQuad).OnComplete([=, this] {
            Land(newRank);
        }));
    // Read before the landing is appended, so it marks the moment the scroll ends.
    const float arrivesAt = sequence_.Duration();
    sequence_
        .Append(
            Tweens::Scale(player, playerAnticipationScale, playerAnticipationDuration).Eased(playerAnticipationEase))
        .Append(Tweens::Scale(player, 1, playerLandDuration).Eased(playerLandEase))
        .AppendInterval(delayBeforeComplete)
        .AppendCallback([this] { IsComplete = true; })
        .Insert(startDelay + countsAt,
                count(oldRank, newRank, scrollingTime, &LeaderBoardItemController::SetRank).Eased(Ease::InOutQuad))
        .Insert(startDelay + countsAt,
                count(oldScore, newScore, scoreTime, &LeaderBoardItemController::SetScore).Eased(Ease::Linear))
        .InsertCallback(arrivesAt + playerAnticipationDuration + playerLandDelayBeforeEvent,
                        [this] { onPlayerLand(), OnNewRankAnimationComplete(); })
        .Delay(startDelay);
}

// The list's origin is the slot that the player will land in. The slot of the old rank is left empty.
void LeaderBoardController::BuildRows(int oldRank, int newRank) {
    DestroyChildren(container->object());
    passedOpponents.clear();
    const int half = TruncateToInt(boardRect->height() / RowPitch()) / 2;
    int popped = 0;
    // Reaches one row beyond half a board at both ends. With half at 3, climbing from 10 to 7,
    // ranks 3 to 14 get rows, except 10.
    for (int rank = std::max(1, newRank - half - 1); rank <= oldRank + half + 1; ++rank) {
        if (rank == oldRank) continue;
        const auto row = Instantiate(itemPrefab, container->object());
        row->rectTransform->SetAnchoredPosition({0, (newRank - rank) * RowPitch()});
        row->SetRank(rank);
        row->SetPlayerName(ExtensionMethodsList::GetRandomValue(playerNames));
        row->SetIcon(ExtensionMethodsList::GetRandomValue(icons));
        row->SetScoreVisible(false);
        if (rank >= newRank && rank < oldRank) passedOpponents.push_back(row);
        // Rows further up keep their full size and scroll in. The test comes after the passed rows
        // are collected, as those may lie this far up too.
        if (rank < oldRank - half) continue;
        sequence_.Insert(
            popped++ * delayBetweenOpponentFade,
            Tweens::Scale(row->object().SetLocalScale(0), 1, opponentFadeDuration).Eased(easeOpponentsFadeIn));
    }
}

void LeaderBoardController::Land(int newRank) {
    playerItem->SetRank(newRank);
    // The rows are in rising rank. Climbing from 10 to 7, rows 7, 8 and 9 slide down one slot and
    // become 8, 9 and 10, which fills the empty slot.
    for (const auto& row : std::exchange(passedOpponents, {})) {
        Tweens::AnchoredMoveY(row->rectTransform, -RowPitch(), 0.2f).Relative().Eased(Ease::Linear);
        row->SetRank(++newRank);
    }
}

} // namespace OrbiskZrk::LeaderBoard
