#pragma once
// Everything game and framework code needs from the content library.

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DataAsset.h"
#include "engine/content/EventList.h"
#include "engine/content/IdentityKey.h"
#include "engine/content/Instantiate.h"
#include "engine/content/MethodCalls.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplateRef.h"
#include "engine/content/TypeRegistry.h"
