#pragma once

#include "app/TrevikError.h"

namespace trevik {

// An FLX program or its key setting cannot be used; the message names the file and what is wrong.
class FlxError : public TrevikError
{
public:
    using TrevikError::TrevikError;
};

} // namespace trevik
