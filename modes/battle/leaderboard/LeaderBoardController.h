#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Sprite.h"

class Image;
class Label;
class RectTransform;

namespace OrbiskZrk::LeaderBoard {

/// How many places a win may climb; `max` is left out.
struct RankConfig {
    int min = 0, max = 0;
    FIELDS(min, max)
};

/// One row of the ranking.
class LeaderBoardItemController : public Component {
public:
    Ref<Label> rankText, playerNameText, scoreText;
    Ref<Image> iconImage;
    Ref<::RectTransform> rectTransform;

    void SetRank(int rank);
    void SetScore(int score);
    void SetScoreVisible(bool visible);
    void SetIcon(Sprite icon);
    void SetPlayerName(std::string name);
};

/// A worldwide ranking that is made up on the device, and the player's climb through it after a win.
class LeaderBoardController : public Component {
public:
    Event<> OnNewRankAnimationComplete, onPlayerLand;

    Template<LeaderBoardItemController> itemPrefab;
    /// Stays in the middle of the board while the list moves behind it.
    Ref<LeaderBoardItemController> playerItem;
    Ref<::RectTransform> boardRect, container;
    float spacing = 0;
    std::vector<Sprite> icons;

    float startDelay = 0.5f, focusTime = 0.2f, scrollingTime = 4, scoreTime = 4;
    float delayBeforeScore = 0.3f, delayBeforeComplete = 1;
    Ease easeOpponentsFadeIn = Ease::InOutBounce;
    float delayBetweenOpponentFade = 0.2f, opponentFadeDuration = 0.2f;
    Ease playerAnticipationEase = Ease::OutCubic, playerLandEase = Ease::OutCubic;
    float playerAnticipationScale = 1.5f, playerAnticipationDuration = 0.8f;
    float playerLandDuration = 0.8f, playerLandDelayBeforeEvent = 0.2f;

    /// A content file with a name on each line.
    std::string playerNameData;
    /// The rank that a new player starts from.
    int numParticipants = 0;
    std::vector<RankConfig> rankConfig;
    FIELDS(playerNameData, numParticipants, rankConfig, scrollingTime, scoreTime, playerAnticipationScale)

    static constexpr const char* playerRankPrefKey = "OrbiskZrk.LeaderBoard.Rank";
    static constexpr const char* playerScorePrefKey = "OrbiskZrk.LeaderBoard.Score";
    bool IsComplete = false;

    int RankConfigCount() const { return int(rankConfig.size()); }
    /// The new rank and score are stored at once. The rank never falls below 1.
    void PlaySequence(int rankConfigIndex, int scoreIncrease);
    /// Appears, plays a random tier with a score from that tier's share of the range, and waits for the end.
    Routine Climb(float minScore, float maxScore);
    /// Stops where it stands.
    void Interrupt() { sequence_.Kill(); }

    void OnCreate() override;
    void OnDisable() override { Interrupt(); }

private:
    float RowPitch() const;
    void BuildRows(int oldRank, int newRank);
    void Land(int newRank);

    std::vector<std::string> playerNames;
    std::vector<Ref<LeaderBoardItemController>> passedOpponents;
    Sequence sequence_;
};

} // namespace OrbiskZrk::LeaderBoard
