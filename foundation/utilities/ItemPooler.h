#pragma once

#include "engine/Core.h"

namespace Tarvell::Pooling {

/// Keeps copies of one template. An item is handed out inactive, and is back in the pool whenever it is inactive again.
class ItemPooler : public Component {
public:
    int m_initialSize = 0;
    Template<> m_prefab;
    /// Whether items hang under the pooler's own object.
    bool m_setAsParent = false;
    bool worldPositionStay = true;

    Ref<Object> GetItemFromPool();

    void OnCreate() override;

private:
    Ref<Object> CreateItem();

    std::vector<Ref<Object>> m_reservePool;
};

} // namespace Tarvell::Pooling
