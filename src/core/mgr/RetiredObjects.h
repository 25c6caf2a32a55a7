#pragma once

#include <cstddef>
#include <memory>

namespace QuorelCore {

// Where singletons, managers and modules go when their owner lets them go while something of the
// same run may still reach them: modules cache these pointers, and a disposal often runs inside
// the object's own member function, which must be able to go on after its slot is empty. They are
// freed together at a point where nothing of the run that retired them is reachable any more (the
// application's next Enable after a restart), so that restarts do not pile them up. Whatever is
// still kept when the process ends is left to it. Main thread only.
class RetiredObjects {
  public:
    template <class T>
    static void Keep(std::unique_ptr<T> object) {
        if (object) {
            Hold(std::shared_ptr<void>(std::move(object)));
        }
    }

    // Frees everything kept so far, the last retired first. What a destructor retires in turn is
    // kept for the next time.
    static void FreeAll();
    // How many retired objects are alive.
    static std::size_t Count();

  private:
    static void Hold(std::shared_ptr<void> object);
};

}  // namespace QuorelCore
