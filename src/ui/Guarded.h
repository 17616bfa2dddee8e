#pragma once

#include <functional>
#include <type_traits>
#include <utility>

// Every call from Qt into the program's code (a slot, an event handler, a
// queued call) runs inside this guard: a failure is caught here and takes
// the program's one fatal path, FatalError::report, so that no exception
// unwinds through Qt's frames. Within one call from Qt, only the first
// failure is reported; the program ends when the call returns to the loop.
// The one exception is a collection that another program held past the
// wait: the call is stopped with a message and the program goes on.
void runGuarded(const std::function<void()>& body);

// The same for a call whose answer Qt takes (an event filter's, say); a
// failure answers the fallback.
template <typename Result, typename Body> Result runGuarded(Body body, Result fallback) {
    Result result = fallback;
    runGuarded([&] { result = body(); });
    return result;
}

// A callable for connect() that runs the given one inside the guard. It
// takes the signal's first arguments as the given callable does.
template <typename Callable> class Guarded {
public:
    explicit Guarded(Callable callable) : m_callable(std::move(callable)) {}

    template <typename... Args>
    auto operator()(Args&&... args) const
        -> decltype(std::invoke(std::declval<const Callable&>(), std::forward<Args>(args)...),
                    void()) {
        runGuarded([&] { std::invoke(m_callable, std::forward<Args>(args)...); });
    }

private:
    Callable m_callable;
};

template <typename Callable> Guarded<std::decay_t<Callable>> guarded(Callable&& callable) {
    return Guarded<std::decay_t<Callable>>(std::forward<Callable>(callable));
}

// A member function of the object as a guarded slot.
template <typename Object, typename Member> class GuardedMember {
public:
    GuardedMember(Object* object, Member member) : m_object(object), m_member(member) {}

    template <typename... Args>
    auto operator()(Args&&... args) const
        -> decltype(std::invoke(std::declval<Member>(), std::declval<Object*>(),
                                std::forward<Args>(args)...),
                    void()) {
        runGuarded([&] { std::invoke(m_member, m_object, std::forward<Args>(args)...); });
    }

private:
    Object* m_object;
    Member m_member;
};

template <typename Object, typename Member>
GuardedMember<Object, Member> guarded(Object* object, Member member) {
    return GuardedMember<Object, Member>(object, member);
}
