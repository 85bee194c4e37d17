/*
 * Pairs each BeginBuild with its EndBuild, even when an exception leaves the scope.
 */
#include "engine/scene/Template.h"

#include "engine/scene/World.h"

BuildScope::BuildScope(Object& built) { World::Current().BeginBuild(built); }
BuildScope::~BuildScope() { World::Current().EndBuild(); }
