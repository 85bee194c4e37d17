/*
 * Hands out the first reserved item that is inactive in the hierarchy and makes another when there
 * is none; until the caller activates it, the next call can return the same one.
 */
#include "foundation/utilities/ItemPooler.h"

namespace Tarvell::Pooling {

void ItemPooler::OnCreate() {
    for (int i = 0; i < m_initialSize; ++i) CreateItem();
}

Ref<Object> ItemPooler::GetItemFromPool() {
    for (const Ref<Object>& item : m_reservePool)
        if (item && !item->activeInHierarchy()) return item;
    return CreateItem();
}

Ref<Object> ItemPooler::CreateItem() {
    const Ref<Object> item = Instantiate(m_prefab, {}, [](Object& made) { made.SetPosition({}); });
    if (m_setAsParent) item->SetParent(object(), worldPositionStay);
    item->SetActive(false);
    return m_reservePool.emplace_back(item);
}

} // namespace Tarvell::Pooling
