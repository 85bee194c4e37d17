#pragma once

/// For the boot scene: the remote settings loader.
void BuildBootServices();
/// For the hub's scene, before anything that saves.
void BuildServerSession();
