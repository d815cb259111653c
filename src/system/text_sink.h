#pragma once

#include <cstddef>
#include <string>

// Text that a writer produces piece by piece: it appends to text() and calls spill_if_full() now
// and then, so that a long text need not be held whole. This one keeps all of it; a file hands the
// text on as it grows.
class TextSink {
public:
    TextSink() = default;
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;
    virtual ~TextSink() = default;

    std::string& text() { return text_; }
    void spill_if_full() {
        if (text_.size() >= capacity)
            spill();
    }

    static constexpr std::size_t capacity = 1 << 16;

protected:
    virtual void spill() {}

    std::string text_;
};
