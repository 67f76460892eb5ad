#include "samples/runner/RunnerRegistration.h"

#include "samples/runner/FinishLine.h"
#include "samples/runner/JumpPad.h"
#include "samples/runner/RunStarter.h"
#include "samples/runner/RunnerCameraIntro.h"
#include "samples/runner/RunnerCoin.h"
#include "samples/runner/RunnerGameManager.h"
#include "samples/runner/RunnerHazard.h"
#include "samples/runner/RunnerJump.h"
#include "samples/runner/RunnerLevel.h"
#include "samples/runner/RunnerObstacle.h"
#include "samples/runner/RunnerOutcome.h"
#include "samples/runner/RunnerScreens.h"
#include "samples/runner/RunnerSegment.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelBehaviour.h"

#include "engine/content/TypeRegistry.h"

namespace Tallowmere::Samples::Runner {

using Engine::Component;

void RegisterRunnerTypes(Engine::TypeRegistry& types) {
    types.Register<RunnerGameManager, Core::GameManagerBase>();
    types.Register<RunnerLevel, Core::LevelBase>();
    types.Register<RunnerSegment, Component>();
    types.Register<RunStarter, Component>();
    types.Register<RunnerJump, Core::LevelBehaviour>();
    types.Register<RunnerOutcome, Component>();
    types.Register<RunnerCameraIntro, Core::LevelBehaviour>();
    types.Register<JumpPad, Component>();
    types.Register<RunnerCoin, Component>();
    types.Register<RunnerObstacle, Component>();
    types.Register<RunnerHazard, Component>();
    types.Register<FinishLine, Component>();
    types.Register<RunnerScreens, Core::LevelBehaviour>();
}

} // namespace Tallowmere::Samples::Runner
