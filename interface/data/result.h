#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace qorvid::data {

// The outcome of a fallible call: a value, or an error message. Nothing in the data and state layers
// throws into a caller; fallible functions return one of these.
template <typename T>
class Result {
public:
    static Result success(T value) { return Result(std::in_place_index<0>, std::move(value)); }
    static Result failure(std::string message) { return Result(std::in_place_index<1>, std::move(message)); }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const std::string& error() const { return std::get<1>(state_); }

private:
    template <std::size_t I, typename V>
    Result(std::in_place_index_t<I> index, V&& v) : state_(index, std::forward<V>(v)) {}

    std::variant<T, std::string> state_;
};

// The outcome of a fallible call that gives nothing back: done, or an error message.
template <>
class Result<void> {
public:
    static Result success() { return Result(std::nullopt); }
    static Result failure(std::string message) { return Result(std::move(message)); }

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }

    const std::string& error() const { return *error_; }

private:
    explicit Result(std::optional<std::string> error) : error_(std::move(error)) {}

    std::optional<std::string> error_;
};

} // namespace qorvid::data
