#pragma once

/// Builds the scene that shows the whole engine at work: a lit and shadowed tower on an island, a crowd of animated
/// figures, particles and, if asked for, a popup in three scripts.
void BuildShowcase(int figures = 300, bool popup = true);
