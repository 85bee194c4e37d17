#pragma once

#include "services/persistence/SaveManager.h"
#include "services/persistence/SyncService.h"
#include "services/server/NakamaServer.h"
#include "services/server/NakamaServerInitialization.h"
#include "services/templates/ServiceObjects.h"
#include "tests/support/Harness.h"
#include "tests/support/TestServer.h"

inline constexpr const char* DeviceLoginRoute = "POST /v2/account/authenticate/device";
inline constexpr const char* ReadRoute = "POST /v2/storage";
inline constexpr const char* WriteRoute = "PUT /v2/storage";
inline constexpr const char* KnownDevice = "the-id-of-this-device";

/// Points a game at a server whose clock agrees with the game's.
inline void Connect(Harness& game, TestServer& server, const std::string& facebookToken = TestServer::FacebookToken) {
    server.SetTime(int64_t(game.clock.now.unixSeconds()));
    game.WriteFile("deployment.json", server.Deployment(facebookToken));
}

/// The login state of a device that has logged in as KnownDevice before.
inline std::string KnownLoginState() {
    return Json::NewObject({{"_isDeviceLinked", true}, {"_deviceID", KnownDevice}}).Dump();
}

/// The bare engine with the server session and one small save record, kept under the player's key.
class SaveRig : public Harness {
public:
    struct Record : Save {
        int coins = 10;
        std::vector<int> stock;

        FIELDS(coins, stock)
    };
    static constexpr const char* Key = "player_save";
    static constexpr const char* File = "player_save.json";

    SaveRig() : Harness({.development = true}) {
        setup.scenes = {{"Main", [this] { BuildMain(); }}, {"Empty", [] {}}};
    }
    ~SaveRig() override { Quit(); }

    /// Gives this device an account on the server, and returns its user id.
    std::string ConnectAsKnownDevice(TestServer& server) {
        Connect(*this, server);
        WriteFile("preferences.json", Json::NewObject({{NakamaServer::LOGIN_STATE_KEY, KnownLoginState()}}).Dump());
        return server.AddAccount(KnownDevice);
    }

    /// Launches, or launches again, and runs up to the request to load.
    void Start() {
        Relaunch();
        Step();
    }
    bool StartAndLoad() {
        Start();
        return RunPacedUntil([this] { return !loads.empty(); });
    }
    bool AwaitLogin() {
        return RunPacedUntil([this] { return server().IsUserAuthenticated(); });
    }
    /// Gives requests that should not be made the time to show up.
    void Linger() {
        RunPacedUntil([] { return false; }, 150ms);
    }

    void Load(const std::string& key) {
        loads.clear();
        record = std::make_shared<Record>();
        saves = Object::Create(key).Add<SaveManager>();
        saves->key = key;
        saves->Init();
        saves->TryLoad(record, [this](bool existing) { loads.push_back(existing); });
        saves->Register(registry_);
    }
    void SetCoins(int coins) {
        record->coins = coins;
        registry_.OnChanged();
    }
    void SaveCoins(int coins) {
        SetCoins(coins);
        saves->Save();
    }

    /// -1 when there is no such text.
    static int CoinsIn(const std::optional<std::string>& text) {
        return text ? Json::Parse(*text)["coins"].AsInt() : -1;
    }
    int CoinsOnDisk() const { return CoinsIn(ReadFile(File)); }
    bool AwaitCloud(const TestServer& cloud, const std::string& user, int coins) {
        return RunPacedUntil([&] { return CoinsIn(cloud.Stored(user, Key)) == coins; });
    }

    NakamaServerInitialization& session() const { return *FindInScene<NakamaServerInitialization>(); }
    NakamaServer& server() const { return session().NakamaServer(); }

    std::shared_ptr<Record> record;
    Ref<SaveManager> saves;
    /// What the completions of the last load were told.
    std::vector<bool> loads;

private:
    void BuildMain() {
        BuildServerSession();
        // As the game does before its first load: a late copy with at least as many coins is taken unasked.
        SyncService::SettleLateCopy(&server(), [](const std::string& device, const std::string& copy) {
            return CoinsIn(copy) >= CoinsIn(device);
        });
        Timer::After(this, 0, [this] { Load(Key); });
    }

    IRegistry registry_;
};
