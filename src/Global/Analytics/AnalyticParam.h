#pragma once

#include <cstdint>
#include <string>

namespace Orvik::Global::Analytics {

// One typed parameter of an analytics event. Only the value member that
// matches Type() is meaningful; the others stay 0 or empty.
class AnalyticParam {
public:
    enum class ParamType { None = 0, Int = 1, Double = 2, String = 3 };

    explicit AnalyticParam(std::string key) : key_(std::move(key)) {}
    AnalyticParam(std::string key, std::int32_t value) : key_(std::move(key)), intData_(value), type_(ParamType::Int) {}
    AnalyticParam(std::string key, double value)
        : key_(std::move(key)), doubleData_(value), type_(ParamType::Double) {}
    AnalyticParam(std::string key, std::string value)
        : key_(std::move(key)), stringData_(std::move(value)), type_(ParamType::String) {}
    // A string literal is text, not a pointer that could turn into a number.
    AnalyticParam(std::string key, const char* value) : AnalyticParam(std::move(key), std::string(value)) {}

    const std::string& Key() const { return key_; }
    std::int32_t IntData() const { return intData_; }
    double DoubleData() const { return doubleData_; }
    const std::string& StringData() const { return stringData_; }
    ParamType Type() const { return type_; }

    bool operator==(const AnalyticParam&) const = default;

private:
    std::string key_;
    std::int32_t intData_ = 0;
    double doubleData_ = 0.0;
    std::string stringData_;
    ParamType type_ = ParamType::None;
};

}  // namespace Orvik::Global::Analytics
