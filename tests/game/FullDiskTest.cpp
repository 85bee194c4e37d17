// A disk that fills up or turns read-only under the game: the player is told, nothing is sold, and what was done
// reaches the disk once it can.

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fcntl.h>
#include <sched.h>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "flow/GameManager.h"
#include "flow/results/MultiplierMeter.h"
#include "foundation/localisation/LocManager.h"
#include "match/LevelManager.h"
#include "meta/collection/CollectionRegistry.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/Pelloq.h"
#include "tests/meta/RewardsPlaytest.h"
#include "tests/support/Board.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Gestures.h"
#include "tests/support/Playtest.h"
#include "tests/support/Shopper.h"

namespace {
/// The data folder's disk, for the process that makes it: a small tmpfs that only this process sees, mounted as root
/// or, for anyone else, as the root of a user namespace of the process's own. Where the system allows neither, as for
/// root in a container without the right to mount, the file-size limit stands in for a full disk, and the folder's
/// permissions for a read-only one: the process gives up the right to write where permissions forbid it, which root
/// has. Either way the folder is tried before it is relied on, and a disk that still takes writes ends the test.
class StuckDisk {
public:
    explicit StuckDisk(std::string folder) : folder_(std::move(folder)) {
        signal(SIGXFSZ, SIG_IGN);
        // What was planted in the folder before is kept on the tmpfs.
        std::vector<std::pair<std::filesystem::path, std::string>> planted;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
            if (entry.is_regular_file())
                planted.emplace_back(std::filesystem::relative(entry.path(), folder_),
                                     Files::Read(entry.path().string()).value());
        tmpfs_ = (geteuid() == 0 || BecomeRootOfOwnNamespace()) && unshare(CLONE_NEWNS) == 0 &&
                 mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                 mount("tmpfs", folder_.c_str(), "tmpfs", 0, Options().c_str()) == 0;
        if (!tmpfs_) {
            GiveUpOverridingPermissions();
            return;
        }
        for (const auto& [name, text] : planted) {
            const std::filesystem::path path = std::filesystem::path(folder_) / name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << text;
        }
    }

    void Fill() {
        if (!tmpfs_) {
            getrlimit(RLIMIT_FSIZE, &limit_);
            const rlimit none{0, limit_.rlim_max};
            setrlimit(RLIMIT_FSIZE, &none);
        } else {
            const int file = open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const std::string block(1 << 16, 'x');
            while (write(file, block.data(), block.size()) > 0) {
            }
            while (write(file, "x", 1) > 0) {
            }
            close(file);
        }
        MustBeStuck("full");
    }
    void MakeReadOnly() {
        if (tmpfs_)
            mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, Options().c_str());
        else
            chmod(folder_.c_str(), 0500);
        MustBeStuck("read-only");
    }
    /// Undoes either.
    void Mend() {
        if (tmpfs_) {
            mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT, Options().c_str());
            unlink(Filler().c_str());
        } else {
            if (limit_.rlim_max != 0) setrlimit(RLIMIT_FSIZE, &limit_);
            chmod(folder_.c_str(), 0700);
        }
    }

private:
    /// The user stays who they are to every file outside, and may mount what only their own processes see.
    static bool BecomeRootOfOwnNamespace() {
        const uid_t user = geteuid();
        const gid_t group = getegid();
        const auto put = [](const char* file, const std::string& text) {
            const int to = open(file, O_WRONLY);
            const bool written = to >= 0 && write(to, text.data(), text.size()) == ssize_t(text.size());
            if (to >= 0) close(to);
            return written;
        };
        return unshare(CLONE_NEWUSER) == 0 && put("/proc/self/setgroups", "deny") &&
               put("/proc/self/uid_map", fmt::format("0 {} 1", user)) &&
               put("/proc/self/gid_map", fmt::format("0 {} 1", group));
    }
    /// Root, or the root of a namespace that could not mount, writes into a folder that its permissions close to
    /// everyone. Reading anything is still allowed, and so is changing the folder's own permissions.
    static void GiveUpOverridingPermissions() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
        if (syscall(SYS_capget, &header, sets) != 0) return;
        const uint32_t bit = 1u << (CAP_DAC_OVERRIDE % 32);
        for (uint32_t* set : {&sets[CAP_DAC_OVERRIDE / 32].effective, &sets[CAP_DAC_OVERRIDE / 32].permitted,
                              &sets[CAP_DAC_OVERRIDE / 32].inheritable})
            *set &= ~bit;
        syscall(SYS_capset, &header, sets);
    }
    /// Whether a file can still be made in the folder and written to, as a save is.
    bool TakesWrites() const {
        const std::string probe = folder_ + "/probe";
        const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0) return false;
        const bool written = write(file, "x", 1) == 1 && fsync(file) == 0;
        close(file);
        unlink(probe.c_str());
        return written;
    }
    void MustBeStuck(std::string_view how) const {
        if (TakesWrites())
            throw std::runtime_error(fmt::format("{} can still be written to after it was made {}, by user {}{}",
                                                 folder_, how, geteuid(), tmpfs_ ? ", on a tmpfs" : ""));
    }
    static std::string Options() { return "size=4m,mode=0700"; }
    std::string Filler() const { return folder_ + "/filler"; }

    std::string folder_;
    bool tmpfs_ = false;
    rlimit limit_{};
};

using Shopper::Buy, Shopper::Order, Shopper::Product;

/// What the child saw, one "name=value" a line, through a pipe: a file would fall under the file-size limit that may
/// stand in for the full disk.
class Reports {
public:
    Reports() {
        if (pipe(ends_) != 0) throw std::runtime_error("could not make a pipe");
    }
    Reports(const Reports&) = delete;
    ~Reports() {
        for (const int end : ends_)
            if (end >= 0) close(end);
    }

    /// In the child.
    void Tell(std::string_view name, int value) const {
        const std::string line = fmt::format("{}={}\n", name, value);
        if (write(ends_[1], line.data(), line.size()) != ssize_t(line.size())) _exit(4);
    }
    /// In the parent, once the child has ended.
    std::map<std::string, int> Told() {
        close(std::exchange(ends_[1], -1));
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(ends_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(got));
        std::map<std::string, int> told;
        for (size_t at = 0, end; (end = text.find('\n', at)) != text.npos; at = end + 1) {
            const size_t equals = text.find('=', at);
            told[text.substr(at, equals - at)] = std::stoi(text.substr(equals + 1, end - equals - 1));
        }
        return told;
    }

private:
    int ends_[2] = {-1, -1};
};
} // namespace

TEST(StuckDisk, TellsThePlayerSellsNothingAndKeepsTryingUntilItCanSave) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        Playtest game;
        Reports reports;
        ChildProcess child([&] {
            StuckDisk disk(game.setup.dataFolder);
            game.Remote("puShopFeedback", true).StartAtMenu();
            game.Press("_OnShopPressed");
            Buy(game, "coinpack1");
            full ? disk.Fill() : disk.MakeReadOnly();

            game.hub().ChangeCrownsBalance(1);
            game.Run(1.5s);
            const std::string notice = LocManager::Get("Generic.CannotSave");
            reports.Tell("told", game.Shows(notice));
            reports.Tell("canSave", SaveManager::CanSave());
            game.Press("OnOkButtonClicked");
            game.Run(0.5s);
            reports.Tell("toldOnce", !game.Shows(notice));

            Order(game, "coinpack2");
            game.Run(0.5s);
            reports.Tell("offeredToPay", game.CanPress("confirmPurchase"));
            reports.Tell("toldAgain", game.Shows(notice));
            reports.Tell("coinsWhileStuck", game.hub().Coins());
            game.Press("OnOkButtonClicked");

            disk.Mend();
            game.Run(1.5s);
            reports.Tell("canSaveAgain", SaveManager::CanSave());
            Buy(game, "coinpack2");
            Buy(game, "noads");
            game.Boot();
            game.Run(1s);
            reports.Tell("coins", game.hub().Coins());
            reports.Tell("crowns", game.hub().Crowns());
            reports.Tell("premium", Pelloq::IsPremium());
        });
        ASSERT_EQ(child.ExitCode(), 0) << child.Output();
        const auto told = reports.Told();
        EXPECT_EQ(told, (std::map<std::string, int>{{"told", 1},
                                                    {"canSave", 0},
                                                    {"toldOnce", 1},
                                                    {"offeredToPay", 0},
                                                    {"toldAgain", 1},
                                                    {"coinsWhileStuck", 500},
                                                    {"canSaveAgain", 1},
                                                    {"coins", 3500},
                                                    {"crowns", 1},
                                                    {"premium", 1}}))
            << child.Output();
    }
}

// A video that pays as the disk fills up: the notice comes up over the finished match, which it pauses, and is
// dismissed in the menu, where there is no match left to resume. The next match must not start paused.
TEST(StuckDisk, ANoticeThatComesAsAWonMatchIsLeftDoesNotHoldTheNextMatch) {
    Playtest game;
    Reports reports;
    ChildProcess child([&] {
        StuckDisk disk(game.setup.dataFolder);
        const auto win = [&] {
            game.Run(1s);
            const auto referee = LevelManager::Instance();
            const Stroke stroke = Gestures::Connect(*referee->buildings[0], *referee->buildings[1]);
            game.Drag(stroke.from, stroke.to);
            return game.RunUntil([&] { return referee->GameFinished; }, 30s);
        };
        for (const char* bound : {"minimumCoinsEarned", "maximumCoinsEarned"}) game.Remote("WinRewardDatas", bound, 60);
        game.StartMatch(12, Board().Blue(40).Neutral(0).Text()->text);
        reports.Tell("firstWon", win());
        game.RunUntil([&] { return game.CanPress("_OnGreenButtonClicked"); });
        game.Press("_OnGreenButtonClicked");
        const int promised = FindInScene<MultiplierMeter>()->Multiply(60);
        game.RunUntil([&] { return game.CanPress("finishAd"); });
        disk.Fill();
        game.Press("finishAd");
        game.RunUntil([&] { return game.IsOpen("MainMenuUi") && game.CanPress("OnOkButtonClicked"); });
        reports.Tell("toldInTheMenu", game.Shows(LocManager::Get("Generic.CannotSave")));
        game.Press("OnOkButtonClicked");

        disk.Mend();
        game.Press("_OnPlayButtonPressed");
        game.RunUntil([&] { return game.IsOpen("HudUi") && LevelManager::Instance(); });
        reports.Tell("secondWon", win());
        game.Boot();
        reports.Tell("level", game.hub().LevelProgress);
        reports.Tell("coinsKept", game.hub().Coins() == promised + 60);
    });
    ASSERT_EQ(child.ExitCode(), 0) << child.Output();
    EXPECT_EQ(reports.Told(),
              (std::map<std::string, int>{
                  {"firstWon", 1}, {"toldInTheMenu", 1}, {"secondWon", 1}, {"level", 14}, {"coinsKept", 1}}))
        << child.Output();
}

namespace {
/// A grant that the disk makes wait, on the screen that offers it.
struct Waiting {
    const char* name;
    /// Launches, and gets the player as far as the press that would grant it.
    std::function<void(RewardsPlaytest&)> open;
    std::function<void(RewardsPlaytest&)> take;
    /// What the player does to get back to the town, once the notice is gone.
    std::function<void(RewardsPlaytest&)> leave;
    /// From the town, once the disk works again: the same grant, taken whole.
    std::function<void(RewardsPlaytest&)> takeAgain;
    /// What the player has of what it gives, and how much it gives.
    std::function<int(RewardsPlaytest&)> count;
    int gives;
};

int Coins(RewardsPlaytest& game) { return game.player().Coins(); }

Waiting Chest(const char* title, const char* chain, bool video, int gives) {
    return {title,
            [chain](RewardsPlaytest& game) {
                game.WriteFile("levelchest_save.json", chain);
                game.Open();
                game.Run(2s);
            },
            [title](RewardsPlaytest& game) {
                game.Press("chestButton");
                game.RunUntil([&] { return game.Shows(title) && game.CanPress("claimButton"); }, 5s);
                game.Press("claimButton");
            },
            // Nothing: the chest is put away with the notice.
            [](RewardsPlaytest&) {},
            [title, video](RewardsPlaytest& game) {
                game.Press("chestButton");
                if (!game.RunUntil([&] { return game.Shows(title); }, 5s))
                    throw std::runtime_error(fmt::format("the chest offered is not the {}", title));
                game.PressWhenThere("claimButton");
                if (video) game.PressWhenThere("finishAd");
                game.PressWhenThere("skipButton");
            },
            Coins, gives};
}

std::vector<Waiting> Waitings() {
    return {
        Chest("Common chest", R"({"currentProgress": 3})", false, 40),
        Chest("Rare chest", R"({"currentProgress": 3, "nextChest": 1})", true, 100),
        {"the daily coins",
         [](RewardsPlaytest& game) {
             game.Preference("DAILY_COINS_Owned", 1);
             game.Open();
             game.Press("_OnShopPressed");
         },
         [](RewardsPlaytest& game) { game.Press("_OnClaimFreeCoinsPressed"); },
         [](RewardsPlaytest& game) { game.Press("_OnClose"); },
         [](RewardsPlaytest& game) {
             game.Press("_OnShopPressed");
             game.Press("_OnClaimFreeCoinsPressed");
             game.Run(1s);
         },
         Coins, 200},
        {"the skin shop's coins for a video",
         [](RewardsPlaytest& game) {
             game.Open();
             game.Press("_OnCustomizationClicked");
         },
         [](RewardsPlaytest& game) { game.Press("_OnFreeCoinsPressed"); },
         [](RewardsPlaytest& game) { game.Press("_OnBackButtonPressed"); },
         [](RewardsPlaytest& game) {
             game.Press("_OnCustomizationClicked");
             game.Press("_OnFreeCoinsPressed");
             game.PressWhenThere("finishAd");
             game.Run(1s);
         },
         Coins, 50},
        {"a life for a video",
         [](RewardsPlaytest& game) {
             game.Lives("enabled", true).Player("lives", 0);
             game.Open();
             game.Press("_OnPlayButtonPressed");
         },
         [](RewardsPlaytest& game) { game.Press("rvButton"); }, [](RewardsPlaytest& game) { game.Press("backButton"); },
         [](RewardsPlaytest& game) {
             game.Press("_OnPlayButtonPressed");
             game.Press("rvButton");
             game.PressWhenThere("finishAd");
             game.Run(1s);
         },
         [](RewardsPlaytest& game) { return game.player().Lives(); }, 1},
        {"a fragment bought in the collection",
         [](RewardsPlaytest& game) {
             game.Open();
             game.Press("_OnCollectionPressed");
         },
         [](RewardsPlaytest& game) { game.Press("purchaseButton"); },
         [](RewardsPlaytest& game) { game.Press("closeCollection"); },
         [](RewardsPlaytest& game) {
             game.Press("_OnCollectionPressed");
             game.Press("purchaseButton");
             game.RunUntil([&] { return game.CanPress("noThanksButton"); });
             game.Press("noThanksButton");
         },
         [](RewardsPlaytest& game) { return game.hub().CollectionRegistry->GetRollCount("Coin"); }, 1},
        {"the daily challenge's hearts for a video",
         [](RewardsPlaytest& game) {
             const Json spent = Json::NewObject({{"lastDayPlayed", 1801}, {"heartsLeft", 0}, {"completed", false}});
             game.Remote("dailyChallenge", true).Player("_dailyChallengeSave", spent);
             game.Open(120);
             game.Press("_OnDailyChallengeButtonpressed");
             game.Run(1s);
         },
         [](RewardsPlaytest& game) { game.Press("_OnPlayButtonPressed"); },
         [](RewardsPlaytest& game) { game.Press("_OnBackButtonPressed"); },
         [](RewardsPlaytest& game) {
             game.Press("_OnDailyChallengeButtonpressed");
             game.Run(1s);
             game.Press("_OnPlayButtonPressed");
             game.PressWhenThere("finishAd");
             game.Run(1s);
         },
         [](RewardsPlaytest& game) { return game.player().DailyChallengeSave().heartsLeft; }, 3},
    };
}
} // namespace

// Whatever waits for the disk lets the player go back to the town meanwhile, and is still there to be taken once the
// disk can keep it; the next launch shows it granted once.
TEST(StuckDisk, AGrantThatWaitsLetsThePlayerLeaveAndComesOnceItCan) {
    bool full = true;
    for (const Waiting& waiting : Waitings()) {
        SCOPED_TRACE(waiting.name);
        RewardsPlaytest game;
        game.Player("coins", 1000);
        Reports reports;
        ChildProcess child([&] {
            StuckDisk disk(game.setup.dataFolder);
            waiting.open(game);
            const int before = waiting.count(game);
            full ? disk.Fill() : disk.MakeReadOnly();
            waiting.take(game);
            const std::string notice = LocManager::Get("Generic.CannotSave");
            reports.Tell("told", game.RunUntil([&] { return game.Shows(notice); }, 2s));
            game.Press("OnOkButtonClicked");
            waiting.leave(game);
            reports.Tell("inTheTown", game.RunUntil([&] { return game.CanPress("_OnPlayButtonPressed"); }, 5s));
            reports.Tell("grantedWhileStuck", waiting.count(game) - before);

            disk.Mend();
            game.Restart();
            waiting.takeAgain(game);
            game.Restart();
            reports.Tell("granted", waiting.count(game) - before);
        });
        full = !full;
        ASSERT_EQ(child.ExitCode(), 0) << child.Output();
        EXPECT_EQ(reports.Told(),
                  (std::map<std::string, int>{
                      {"told", 1}, {"inTheTown", 1}, {"grantedWhileStuck", 0}, {"granted", waiting.gives}}))
            << child.Output();
    }
}
