#include "engine/scene/Pool.h"

#include <unordered_map>

#include "engine/core/RunStatic.h"
#include "engine/core/Time.h"

namespace {
/// Remembers where an object belongs and how its template left it.
struct Pooled final : Component {
    std::string bin;
    Vec3 position, scale;
    Quat rotation;
    bool spare = false;
    /// Counts the loans, so that a delayed return from an earlier one is ignored.
    uint32_t loan = 0;
};

struct Return {
    Ref<Pooled> item;
    uint32_t loan;
    double when;
};

struct Store {
    Ref<Object> shelf;
    std::unordered_map<std::string, std::vector<Ref<Pooled>>> bins;
    std::vector<Return> returns;
};

RunStatic<Store> store;

void Shelve(Pooled& item) {
    if (std::exchange(item.spare, true)) return;
    ++item.loan;
    if (!store->shelf) {
        store->shelf = Object::Create("Pool").SetActive(false);
        store->bins.clear();
    }
    // Only a parent could take it down too early, and moving it out of a crowd at the top of the scene is slow.
    if (item.object().SetActive(false).parent()) item.object().SetParent(store->shelf, false);
    store->bins[item.bin].push_back(item);
}
} // namespace

Ref<Object> Pool::TakeSpare(const std::string& name, Ref<Object> parent) {
    for (auto& bin = store->bins[name]; !bin.empty();) {
        const Ref<Pooled> item = bin.back();
        bin.pop_back();
        if (!item || item->object().isDoomed()) continue;
        item->spare = false;
        Object& object = item->object().SetActive(false).SetParent(parent, false);
        return object.SetLocalPosition(item->position).SetLocalRotation(item->rotation).SetLocalScale(item->scale);
    }
    return {};
}

void Pool::Enrol(Object& object, const std::string& name) {
    Pooled& item = *object.Add<Pooled>();
    item.bin = name;
    item.position = object.localPosition();
    item.rotation = object.localRotation();
    item.scale = object.localScale();
    object.SetActive(true);
}

void Pool::Despawn(Ref<Object> object, float delay) {
    const Ref<Pooled> item = object ? object->Get<Pooled>() : nullptr;
    if (!item) return Destroy(object, delay);
    if (!(delay > 0)) return Shelve(*item);
    if (!item->spare) store->returns.push_back({item, item->loan, Time::Now() + delay});
}

void Pool::ReturnDue() {
    auto& returns = store->returns;
    const double now = Time::Now();
    const auto due = [now](const Return& pending) { return pending.when <= now; };
    // Only what is due is looked at, since the items lie all over memory. A loan that ended meanwhile never comes
    // back, so it is enough to find that out when its time has come. By index, because a disable step may give
    // something else back, though never for this frame.
    bool any = false;
    for (size_t i = 0; i < returns.size(); ++i) {
        if (!due(returns[i])) continue;
        any = true;
        if (const Return& pending = returns[i]; pending.item && pending.item->loan == pending.loan)
            Shelve(*pending.item);
    }
    if (any) std::erase_if(returns, due);
}
