// Everything of engine/render that game code needs, in one include.
#pragma once

#include "engine/math/ray.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_registry.h"
#include "engine/render/world_text.h"
