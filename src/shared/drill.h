#pragma once
// Everything a unit needs of the shared drill routines and the shared variables: units include only
// this header.
#include "shared/fields.h"
#include "shared/frames.h"
#include "shared/glyphs.h"
#include "shared/marking.h"
#include "shared/pictures.h"
#include "shared/random_orders.h"
#include "shared/sounds.h"
#include "shared/timing.h"
#include "shared/vars.h"
