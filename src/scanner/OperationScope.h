#pragma once

namespace trevik {

// Marks a scanner operation from its start to its end. One started meanwhile (from an event handler
// run by a wait's pump, or by a log write) finds the mark and is refused.
class OperationScope
{
public:
    explicit OperationScope(int& depth) : m_depth(depth), m_entered(depth == 0)
    {
        if (m_entered)
            ++m_depth;
    }
    ~OperationScope()
    {
        if (m_entered)
            --m_depth;
    }
    OperationScope(const OperationScope&) = delete;
    OperationScope& operator=(const OperationScope&) = delete;

    bool refused() const { return !m_entered; }

private:
    int& m_depth;
    bool m_entered;
};

} // namespace trevik
