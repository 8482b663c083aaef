#pragma once

#include "shell/AccountPlatform.h"

// The platform the game ships with; everything it does is the base's.
class AndroidAccountPlatform final : public AccountPlatform {
public:
    using AccountPlatform::AccountPlatform;
};
