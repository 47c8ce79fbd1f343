// A value given a far address for as long as it lives, as a caller's data
// reaches the control through lParam.
#pragma once

#include "view/win16.h"

template <typename T>
class FarValue {
public:
    explicit FarValue(const T& value = T{}) : value_(value), address_(MapLS(&value_, sizeof(T))) {}
    FarValue(const FarValue&) = delete;
    FarValue& operator=(const FarValue&) = delete;
    ~FarValue() { UnMapLS(address_); }

    LPARAM lParam() const { return static_cast<LPARAM>(address_); }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_;
    SEGPTR address_;
};
