#pragma once

#include "views/JobDetails.h"

#include <optional>

class QWidget;

namespace trevik {

// The job report's form, filled with what it was last given: customer, plate, odometer and notes, all
// optional. Nothing when the user cancels.
std::optional<JobDetails> askJobDetails(QWidget* owner, const JobDetails& last);

} // namespace trevik
