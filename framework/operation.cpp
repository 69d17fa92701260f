#include "framework/operation.h"

#include <stdexcept>

#include <fmt/format.h>

#include "host/core/type_name.h"

namespace Moonpebble::inline ZorqLibrary
{

OperationPtr<> Operation<>::getFinalizedOperation()
{
    auto operation = std::make_shared<Operation<>>();
    operation->Finish();
    return operation;
}

void Operation<>::Finish()
{
    if (_isDone.exchange(true, std::memory_order_release))
        throw std::logic_error("Can't finalize operation that is already done");
}

void Operation<>::RequireType(const std::any& data, const std::type_info& expected)
{
    if (data.type() != expected)
        throw std::invalid_argument(fmt::format("Provided data of type {0} is not assignable to {1}",
                                                TypeName(data.type()), TypeName(expected)));
}

}
