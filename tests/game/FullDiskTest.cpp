// A disk that fills up or turns read-only under the game: the player is told, nothing is sold, and what was done
// reaches the disk once it can.

#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <sched.h>
#include <csignal>

#include "flow/GameManager.h"
#include "foundation/localisation/LocManager.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/Pelloq.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Playtest.h"
#include "tests/support/Shopper.h"

namespace {
/// The data folder's disk, for the process that makes it. As root it is a small tmpfs that only this process sees;
/// otherwise the file-size limit stands in for a full disk, and the folder's permissions for a read-only one.
class StuckDisk {
public:
    explicit StuckDisk(std::string folder) : folder_(std::move(folder)) {
        signal(SIGXFSZ, SIG_IGN);
        if (geteuid() != 0) return;
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder_.c_str(), "tmpfs", 0, Options().c_str()) != 0)
            _exit(3);
        tmpfs_ = true;
    }

    void Fill() {
        if (!tmpfs_) {
            getrlimit(RLIMIT_FSIZE, &limit_);
            const rlimit none{0, limit_.rlim_max};
            setrlimit(RLIMIT_FSIZE, &none);
            return;
        }
        const int file = open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string block(1 << 16, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        while (write(file, "x", 1) > 0) {
        }
        close(file);
    }
    void MakeReadOnly() {
        if (tmpfs_)
            mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, Options().c_str());
        else
            chmod(folder_.c_str(), 0500);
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
    static std::string Options() { return "size=4m,mode=0700"; }
    std::string Filler() const { return folder_ + "/filler"; }

    std::string folder_;
    bool tmpfs_ = false;
    rlimit limit_{};
};

using Shopper::Buy, Shopper::Order, Shopper::Product;

/// What the child saw, one "@ name=value" a line.
void Tell(std::string_view name, int value) {
    const std::string line = fmt::format("@ {}={}\n", name, value);
    if (write(STDOUT_FILENO, line.data(), line.size()) < 0) _exit(4);
}

std::map<std::string, int> Told(const std::string& output) {
    std::map<std::string, int> told;
    for (size_t at = output.find("@ "); at != output.npos; at = output.find("@ ", at + 1)) {
        const size_t equals = output.find('=', at), end = output.find('\n', at);
        told[output.substr(at + 2, equals - at - 2)] = std::stoi(output.substr(equals + 1, end - equals - 1));
    }
    return told;
}
} // namespace

TEST(StuckDisk, TellsThePlayerSellsNothingAndKeepsTryingUntilItCanSave) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        Playtest game;
        ChildProcess child([&] {
            StuckDisk disk(game.setup.dataFolder);
            game.Remote("puShopFeedback", true).StartAtMenu();
            game.Press("_OnShopPressed");
            Buy(game, "coinpack1");
            full ? disk.Fill() : disk.MakeReadOnly();

            game.hub().ChangeCrownsBalance(1);
            game.Run(1.5s);
            const std::string notice = LocManager::Get("Generic.CannotSave");
            Tell("told", game.Shows(notice));
            Tell("canSave", SaveManager::CanSave());
            game.Press("OnOkButtonClicked");
            game.Run(0.5s);
            Tell("toldOnce", !game.Shows(notice));

            Order(game, "coinpack2");
            game.Run(0.5s);
            Tell("offeredToPay", game.CanPress("confirmPurchase"));
            Tell("toldAgain", game.Shows(notice));
            Tell("coinsWhileStuck", game.hub().Coins());
            game.Press("OnOkButtonClicked");

            disk.Mend();
            game.Run(1.5s);
            Tell("canSaveAgain", SaveManager::CanSave());
            Buy(game, "coinpack2");
            Buy(game, "noads");
            game.Boot();
            game.Run(1s);
            Tell("coins", game.hub().Coins());
            Tell("crowns", game.hub().Crowns());
            Tell("premium", Pelloq::IsPremium());
        });
        ASSERT_EQ(child.ExitCode(), 0) << child.Output();
        const auto told = Told(child.Output());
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
