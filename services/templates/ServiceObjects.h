#pragma once

/// For the boot scene: the remote settings loader.
void BuildBootServices();
/// For the hub's scene, before anything that saves: the server session and the reboot manager, unless they are still
/// there from an earlier visit.
void BuildServerSession();
