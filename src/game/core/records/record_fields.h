#pragma once

#include "platform/json_record.h"

#include <tuple>

/// One saved field of a record: its JSON key is its name, so the two can never drift apart.
#define RECORD_FIELD(Record, member) ::zorvak::jsonField(#member, &Record::member)
