#pragma once

#include <pybind11/pybind11.h>

#include <string>

namespace fluvix {

// The argument caster of a bound class T that refuses an instance made by
// T.__new__ alone: such an object holds no T, and pybind11 would hand the
// bound function uninitialised memory in its place. Every method, property
// and function that takes a T gets the TypeError instead.
template <class T> class InitialisedCaster : public pybind11::detail::type_caster_base<T> {
  public:
    bool load(pybind11::handle Src, bool Convert) {
        if (pybind11::isinstance<T>(Src) && !Constructed(Src)) {
            const std::string Name =
                pybind11::str(pybind11::type::handle_of(Src).attr("__name__")).cast<std::string>();
            throw pybind11::type_error("this " + Name + " was made by " + Name +
                                       ".__new__ without __init__ and holds nothing");
        }
        return pybind11::detail::type_caster_base<T>::load(Src, Convert);
    }

  private:
    static bool Constructed(pybind11::handle Src) {
        auto* Instance = reinterpret_cast<pybind11::detail::instance*>(Src.ptr());
        return Instance->get_value_and_holder(pybind11::detail::get_type_info(typeid(T)))
            .holder_constructed();
    }
};

} // namespace fluvix
