#pragma once
// The whole UI model in one include: canvases, rectangles, images, texts,
// buttons and click handlers, the draw list and the pointer queries.

#include "engine/Sprite.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiDrawList.h"
#include "engine/UiImage.h"
#include "engine/UiLayout.h"
#include "engine/UiRect.h"
#include "engine/UiSystem.h"
#include "engine/UiText.h"
#include "engine/UiTween.h"
