#include "tests/driver/Driver.h"

Json Driver::State() {
    Json state;
    state.Set("scene", Scenes::ActiveName());
    state.Set("timeScale", Time::Scale());
    state.Set("errors", CaughtExceptionCount());
    return state;
}
