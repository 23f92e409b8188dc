#pragma once

#include <QString>

namespace trevik {

// What the job report's form asks for: what the catalogue cannot know. Every field may stay empty.
struct JobDetails
{
    QString customer;
    QString plate;
    QString odometer;
    QString notes; // may hold line breaks
};

} // namespace trevik
