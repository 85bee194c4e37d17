/*
 * Starts the game as the level editor and returns Play's exit code.
 */
#include "app/Game.h"

int main() { return Play(Edition::Editor); }
