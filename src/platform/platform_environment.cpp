/*
 * Holds the process's one environment in a function-local static, made empty on first use; setting
 * it replaces it whole.
 */
#include "platform_environment.h"

#include <utility>

namespace {

TPlatformEnvironment& Current() {
    static TPlatformEnvironment environment;
    return environment;
}

} // namespace

void SetPlatformEnvironment(TPlatformEnvironment environment) {
    Current() = std::move(environment);
}

const TPlatformEnvironment& PlatformEnvironment() {
    return Current();
}
