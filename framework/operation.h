#pragma once

#include <any>
#include <atomic>
#include <memory>
#include <string>
#include <typeinfo>

namespace Moonpebble::inline ZorqLibrary
{

class IOperation
{
public:
    virtual ~IOperation() = default;

    virtual bool IsDone() const = 0;
    virtual const std::string& Error() const = 0;
    virtual void SetError(std::string error) = 0;
    virtual void Finish() = 0;
};

class IOperationWithData
{
public:
    virtual ~IOperationWithData() = default;

    virtual void SetResultData(std::any data) = 0;
};

template <class TResult = void>
class Operation;

template <class TResult = void>
using OperationPtr = std::shared_ptr<Operation<TResult>>;

/// Work that a routine can wait for: `AWAIT(operation)`. A worker may set its error or result and then finish it;
/// others read those only once it is done.
template <>
class Operation<> : public IOperation
{
public:
    static OperationPtr<> getFinalizedOperation();

    bool IsDone() const final { return _isDone.load(std::memory_order_acquire); }
    const std::string& Error() const final { return _error; }
    bool IsError() const { return !_error.empty(); }
    void SetError(std::string error) final { _error = std::move(error); }
    /// Throws when it is already done.
    void Finish() override;

protected:
    static void RequireType(const std::any& data, const std::type_info& expected);

private:
    std::atomic<bool> _isDone = false;
    std::string _error;
};

template <class TResult>
class Operation : public Operation<>, public IOperationWithData
{
public:
    const TResult& Result() const { return _result; }

    /// Throws unless `data` holds exactly a `TResult`.
    void SetResultData(std::any data) override
    {
        RequireType(data, typeid(TResult));
        _result = std::any_cast<TResult>(std::move(data));
    }

    void SetResultDataTyped(TResult data) { _result = std::move(data); }

private:
    TResult _result{};
};

}
