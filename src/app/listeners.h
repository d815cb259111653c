#pragma once

// A notice that views listen to: whoever changes something tells it once, and every view that
// follows it hears, without the one who changed it knowing who listens. A listener is registered
// once and heard in the order of registration until the registration it got is dropped.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args> class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    // Keeps a listener registered while it lives.
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept { *this = std::move(other); }
        Registration& operator=(Registration&& other) noexcept {
            drop();
            listeners_ = std::exchange(other.listeners_, nullptr);
            id_ = other.id_;
            return *this;
        }
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration() { drop(); }

    private:
        friend class Listeners;
        Registration(Listeners* listeners, std::size_t id) : listeners_(listeners), id_(id) {}
        void drop() {
            if (listeners_ != nullptr)
                listeners_->remove(id_);
            listeners_ = nullptr;
        }

        Listeners* listeners_ = nullptr;
        std::size_t id_ = 0;
    };

    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    [[nodiscard]] Registration Listen(Listener listener) {
        entries_.push_back({++last_id_, std::make_shared<Listener>(std::move(listener))});
        return Registration(this, last_id_);
    }

    // Tells every listener registered now. A listener may drop its own registration, or another,
    // while it is told; one registered meanwhile hears the next notice.
    void Tell(Args... args) const {
        const std::vector<Entry> now = entries_;
        for (const Entry& entry : now)
            if (Registered(entry.id))
                (*entry.listener)(args...);
    }

private:
    struct Entry {
        std::size_t id;
        std::shared_ptr<Listener> listener;
    };

    bool Registered(std::size_t id) const {
        for (const Entry& entry : entries_)
            if (entry.id == id)
                return true;
        return false;
    }
    void remove(std::size_t id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> entries_;
    std::size_t last_id_ = 0;
};

// Registrations of any kind kept alive together, by the object whose views listen: dropped with it.
class Registrations {
public:
    template <class Registration> void Keep(Registration&& registration) {
        kept_.push_back(std::make_shared<Registration>(std::move(registration)));
    }

private:
    std::vector<std::shared_ptr<void>> kept_;
};
