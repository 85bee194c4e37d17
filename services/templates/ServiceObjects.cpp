#include "services/templates/ServiceObjects.h"

#include "services/settings/RemoteConfigLoader.h"

void BuildBootServices() { Object::Create("RemoteConfigLoader").Add<RemoteConfigLoader>(); }

void BuildServerSession() {}
