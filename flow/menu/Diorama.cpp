#include "flow/menu/Diorama.h"

#include "flow/GameManager.h"

void Diorama::OnStart() {
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->OnMenuSceneLoaded();
}

void Diorama::OnLateUpdate() {}
