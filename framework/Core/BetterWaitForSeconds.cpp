#include "framework/Core/BetterWaitForSeconds.h"

#include "engine/core/Time.h"

namespace Tallowmere::Core {

class BetterWaitForSeconds::Pool::PooledWait final : public Engine::CustomWait {
public:
    explicit PooledWait(Pool& pool) : m_pool(pool) {}

    void Arm(double deadline) {
        m_deadline = deadline;
        m_waiting = true;
    }

    bool KeepWaiting() override {
        // Asked again after it reported done (the runner never does): done, and not pushed twice.
        if (!m_waiting) return false;
        if (m_pool.Now() < m_deadline) return true;
        m_waiting = false;
        m_pool.m_stack.push_back(this);
        return false;
    }

private:
    Pool& m_pool;
    double m_deadline = 0.0;
    bool m_waiting = false;
};

BetterWaitForSeconds::Pool::Pool(Clock clock) : m_clock(clock) {}

BetterWaitForSeconds::Pool::~Pool() = default;

double BetterWaitForSeconds::Pool::Now() const {
    return m_clock == Clock::GameTime ? Engine::Time::GameTimeExact() : Engine::Time::RealtimeExact();
}

void BetterWaitForSeconds::Pool::Fill(int count) {
    for (int i = 0; i < count; ++i) {
        m_made.push_back(std::make_unique<PooledWait>(*this));
        m_stack.push_back(m_made.back().get());
    }
}

Engine::CustomWait& BetterWaitForSeconds::Pool::Request(float seconds) {
    if (m_made.empty()) Fill(_poolInitialSize);
    if (m_stack.empty()) Fill(1);
    PooledWait* wait = m_stack.back();
    m_stack.pop_back();
    wait->Arm(Now() + static_cast<double>(seconds));
    return *wait;
}

BetterWaitForSeconds::Pool& BetterWaitForSeconds::GameTimePool() {
    static Pool pool(Clock::GameTime);
    return pool;
}

BetterWaitForSeconds::Pool& BetterWaitForSeconds::RealtimePool() {
    static Pool pool(Clock::Realtime);
    return pool;
}

} // namespace Tallowmere::Core
