#pragma once

// Everything that a template is written with.

#include "host/animation/animator.h"
#include "host/animation/particles.h"
#include "host/animation/tweens.h"
#include "host/scene/builder.h"
#include "host/ui/button.h"
#include "host/ui/dropdown.h"
#include "host/ui/image.h"
#include "host/ui/input_field.h"
#include "host/ui/layout.h"
#include "host/ui/panel.h"
#include "host/ui/scroll_view.h"
#include "host/ui/shipped_art.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
