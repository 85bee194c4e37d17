#pragma once

#include "foundation/kit/Node.h"

class RegionObject;
class RegionProgressUi;
class RegionsManager;

Ref<RegionsManager> BuildRegionsManager(Object& root);
/// Ground, scenery and sun around a level board at the origin.
Template<RegionObject> RegionTemplate(int region);
/// A bar with milestones and the next region's picture, 820 by 170. It converts to its `RegionProgressUi`.
kit::Node BuildRegionProgress(kit::Node parent);
