/* Preloaded into a program to play a system that starts no more threads
 * (a user's process limit reached): every new thread is refused with EAGAIN,
 * as pthread_create refuses it then. */
#include <errno.h>
#include <pthread.h>

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*), void* argument) {
  (void)thread;
  (void)attributes;
  (void)run;
  (void)argument;
  return EAGAIN;
}
