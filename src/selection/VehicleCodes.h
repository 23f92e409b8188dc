#pragma once

namespace trevik {

// A make, model and system named by their catalogue codes, as the settings store and the fault search keep
// them (names change with the catalogue and the language; codes do not).
struct VehicleCodes
{
    int make = -1;
    int model = 0;
    int system = 0;

    bool operator==(const VehicleCodes&) const = default;
};

} // namespace trevik
