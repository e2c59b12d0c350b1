// Everything of engine/core that game code needs, in one include.
#pragma once

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/core/single_instance.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
