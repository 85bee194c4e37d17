#pragma once

#include "meta/collection/CollectionData.h"
#include "meta/collection/CollectionProfile.h"

namespace ZrkCollectionMeta {

/// Makes every change to the collection, and keeps the allowance of free rolls. It holds nothing of a scene, so the hub
/// may go on asking it after the town has gone.
class CollectionRegistry : public IRegistry {
public:
    CollectionRegistry(class CollectionProfile profile, const CollectionDatabase& database)
        : _collectionProfile(std::move(profile)), _collectionDatabase(database) {}

    const class CollectionProfile& CollectionProfile() const { return _collectionProfile; }
    const CollectionDatabase& Database() const { return _collectionDatabase; }

    void CreateNewCategory(const std::string& category);
    // These three pass over a category that was never created.
    void IncrementItemFragmentCount(const std::string& category, const std::string& itemId, int increment);
    void CollectItem(const std::string& category, const std::string& itemId) { SetCollected(category, itemId, true); }
    /// Lets an item be collected once more, because its content never arrived.
    void ReturnItem(const std::string& category, const std::string& itemId) { SetCollected(category, itemId, false); }

    int GetItemFragmentCount(const std::string& category, const std::string& itemId) const;
    bool IsItemCollected(const std::string& category, const std::string& itemId) const;
    /// Every roll gives one fragment, so this is the sum of them.
    int GetRollCount(const std::string& category) const;
    bool CanCollectItemInCategory(const CollectionCategoryData& category) const;
    bool CanCollectItemInCategory(const std::string& category) const;
    bool CanCollectItem() const;

    void ConsumeFreeReward();
    /// Whether free rolls are blocked, and for how long. It also closes an interval that has run out.
    bool TryGetRewardCooldown(TimeSpan& remaining);

private:
    CollectionCategoryProfile* FindCategory(const std::string& category) const;
    CollectionItemProfile* FindItem(const std::string& category, const std::string& itemId) const;
    void SetCollected(const std::string& category, const std::string& itemId, bool collected);

    class CollectionProfile _collectionProfile;
    const CollectionDatabase& _collectionDatabase;
};

} // namespace ZrkCollectionMeta
