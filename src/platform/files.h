#pragma once
// The files layer, one concern a header in platform/files/.
#include "platform/files/calls.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/files/moves.h"
#include "platform/files/paths.h"
#include "platform/files/reads.h"
#include "platform/files/writes.h"
