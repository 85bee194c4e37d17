/*
 * Turns the lesson files into playable scenes. LessonScenes lists a scene for each file; when one
 * is built, BuildLesson loads the file into a Lesson, which places the buildings and walls and
 * keeps them by name, and then adds the hand and the script that the file asks for. The script's
 * handles are looked up under the names of its own fields, so the names in a file have to match
 * them exactly. A missing piece, an unknown script or a lack of gestures throws a ContentError
 * that carries the file.
 */
#include "engine/ui/WorldGraphics.h"
#include "foundation/kit/Kit.h"
#include "foundation/screens/SortOrder.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/templates/LevelScene.h"
#include "match/templates/MatchTemplates.h"
#include "modes/onboarding/OnboardingScripts.h"
#include "modes/onboarding/Tutorial.h"
#include "modes/onboarding/TutorialHand.h"
#include "modes/onboarding/templates/TutorialTemplates.h"

namespace {

/// A file of `content/lessons`. Buildings and walls go by the names that the script knows them by.
struct LessonData {
    struct Tower {
        BuildingTeam team = BuildingTeam::NONE;
        int score = 5, maxScore = 65;
        Vec2 at;
        FIELDS(team, score, maxScore, at)
    };
    struct Wall {
        Vec2 at;
        float yaw = 0, length = 4;
        FIELDS(at, yaw, length)
    };

    std::string script;
    TutorialStep tutorialStep = TutorialStep::NONE;
    std::map<std::string, Tower> buildings;
    std::map<std::string, Wall> walls;
    std::vector<Onboarding::HandControllerDatas> gestures;
    FIELDS(script, tutorialStep, buildings, walls, gestures)
};

/// The board of a lesson, with its pieces by name.
class Lesson {
public:
    explicit Lesson(std::string file) : file_(std::move(file)) {
        Content::Load(file_, data_);
        // The first gesture goes to the hand and the rest to the script: front() in BuildLesson
        // and begin() + 1 in AddScript both rely on this check.
        if (data_.gestures.empty()) throw ContentError(file_, "gestures: the hand needs one to begin with");
        for (const auto& [name, tower] : data_.buildings) {
            // The board lies flat, so the file's y becomes the world's z: a tower at (3, -2)
            // stands at (3, 0, -2).
            const auto building = Instantiate(BuildingTemplate(BuildingType::REGULAR), {tower.at.x, 0, tower.at.y});
            // Buildings are placed before walls, so the size counts 0, 1, 2 in the sorted order of
            // the map's names. Of buildingOpponent and buildingToConnect the first gets 0 and the
            // second 1, however the file orders them.
            building->id = int(pieces_.size());
            building->team = tower.team;
            building->startingScore = tower.score;
            building->maxScore = tower.maxScore;
            pieces_[name] = building->object();
        }
        for (const auto& [name, wall] : data_.walls) {
            pieces_[name] = Instantiate(ObstacleTemplate(), {wall.at.x, 0, wall.at.y}, Euler(0, wall.yaw, 0));
            pieces_[name]->SetLocalScale({wall.length, 1, 0.8f});
        }
    }

    const LessonData& data() const { return data_; }
    const std::string& file() const { return file_; }

    Ref<Object> Piece(const std::string& name) const {
        // at() would throw as well, but without telling which file lacks which name.
        if (!pieces_.contains(name)) throw ContentError(file_, fmt::format("the script needs \"{}\"", name));
        return pieces_.at(name);
    }
    Ref<Building> Tower(const std::string& name) const { return Piece(name)->Get<Building>(); }

    /// An onboarding script under its title bar.
    template <class Script>
    Ref<Script> AddScript() const {
        const auto canvas = kit::Canvas("Onboarding", SortOrder::Scene);
        const auto bar = kit::Card(kit::SafeArea(canvas)).Size(900, 170).Pin(Anchor::Bottom, 0, 60).PopIn();
        // This label and the help button have to be below the canvas by the time
        // Onboarding::OnCreate looks for them there.
        kit::Body(bar, {}, 62).Size(660, 130).At(-70, 6);
        kit::RoundButton(bar, kit::Blue, "icons/question").Name("helpButton").Pin(Anchor::Right, -24, 4);

        const auto script = canvas.Add<Script>();
        script->tutorialStep = data_.tutorialStep;
        // The first gesture is already the hand's, so indices shift by one: of gestures A, B and C
        // the hand begins with A, Pose(0) shows B and Pose(1) shows C.
        script->handDatas.assign(data_.gestures.begin() + 1, data_.gestures.end());
        script->buildingToConnect = Tower("buildingToConnect");
        return script;
    }

private:
    std::string file_;
    LessonData data_;
    std::map<std::string, Ref<Object>> pieces_;
};

Ref<TutorialHand> BuildHand(const Onboarding::HandControllerDatas& gesture) {
    constexpr float size = 3;
    Object& root = Object::Create("Hand").SetPosition(gesture.handPosition);
    const auto hand = root.Add<TutorialHand>();
    // Must not restart the hand yet: that would fade sr, which is attached only below.
    gesture.UpdateData(*hand, false);
    hand->sr = root.Add<WorldSprite>();
    hand->sr->sprite = "icons/hand";
    hand->sr->size = Vec2(size);
    // Puts the fingertip on the object.
    hand->sr->offset = Vec2(0.1f, -0.43f) * size;
    hand->sr->billboard = hand->sr->onTop = true;
    hand->sr->sortingOrder = 100;
    return hand;
}

void AddOnboarding(const Lesson& lesson) {
    const std::string& name = lesson.data().script;
    if (name == "ConnectOnboarding") {
        lesson.AddScript<ConnectOnboarding>();
    } else if (name == "CutOnboarding") {
        lesson.AddScript<CutOnboarding>()->secondBuildingToConnect = lesson.Tower("secondBuildingToConnect");
    } else if (name == "ConnectAndCutOnboarding") {
        const auto script = lesson.AddScript<ConnectAndCutOnboarding>();
        script->buildingNeutralConnect = lesson.Tower("buildingNeutralConnect");
        script->buildingNeutralConnect2 = lesson.Tower("buildingNeutralConnect2");
    } else if (name == "MaxLevelOnboarding") {
        const auto script = lesson.AddScript<MaxLevelOnboarding>();
        script->buildingAlreadyConnected = lesson.Tower("buildingAlreadyConnected");
        script->buildingOpponent = lesson.Tower("buildingOpponent");
    } else if (name == "MultiConnectOnboarding") {
        lesson.AddScript<MultiConnectOnboarding>()->obstacles = lesson.Piece("obstacles");
    } else if (name == "OpponentOnboarding") {
        lesson.AddScript<OpponentOnboarding>()->buildingToOpponent = lesson.Tower("buildingToOpponent");
    } else if (name == "MultiConnectOpponentOnboarding") {
        const auto script = lesson.AddScript<MultiConnectOpponentOnboarding>();
        script->buildingMultiConnect = lesson.Tower("buildingMultiConnect");
        script->buildingOpponent1 = lesson.Tower("buildingOpponent1");
        script->buildingOpponent2 = lesson.Tower("buildingOpponent2");
        script->obstacle1 = lesson.Piece("obstacle1");
        script->obstacle2 = lesson.Piece("obstacle2");
    } else {
        throw ContentError(lesson.file(), fmt::format("script: there is none named \"{}\"", name));
    }
}

void BuildLesson(const std::string& file) {
    const auto referee = BuildReferee();
    const Lesson lesson(file);
    // Has to be in the scene before an onboarding script starts, because Onboarding::OnCreate
    // searches the scene for it.
    const auto hand = BuildHand(lesson.data().gestures.front());
    // Tutorial is not an Onboarding: it gets no title bar, is handed its hand directly, and uses
    // neither the file's step nor its later gestures.
    if (lesson.data().script != "Tutorial") return AddOnboarding(lesson);

    const auto tutorial = referee->tutorial = Object::Create("Tutorial").Add<Tutorial>();
    tutorial->hand = hand;
    tutorial->obstacle = lesson.Piece("obstacle");
    tutorial->building0 = lesson.Tower("building0");
    tutorial->building1 = lesson.Tower("building1");
}

} // namespace

std::vector<Scene> LessonScenes() {
    std::vector<Scene> scenes;
    // The closure outlives the loop, so it takes its own copy of the file's name. A lesson is read
    // only when its scene is built, so a broken file throws then and not while the scenes are
    // listed.
    for (const std::string& file : Content::List("lessons"))
        scenes.push_back({Content::Stem(file), [file] { BuildLesson(file); }});
    return scenes;
}
