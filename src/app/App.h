// The application object: the program's version, its menu bar and the
// program-wide random-number generator `randomizer`.
#pragma once

#include <QMutex>
#include <QRandomGenerator>
#include <QString>

#include <memory>

class QMenuBar;

// The program-wide random-number generator. Workers draw from it too, so every
// draw is locked.
class Randomizer
{
public:
    Randomizer();
    // A whole number from lo to hi, both included.
    int InRange(int lo, int hi);
    // A fraction from 0 up to, not including, 1.
    double Number();
    // A fixed seed (tests).
    void seed(quint32 s);

private:
    QMutex m_mutex;
    QRandomGenerator m_gen;
};

class Application
{
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The open event: a new random-number generator.
    void Event_Open();
    // True for the open event only.
    bool IsEventImplemented(const QString& eventName) const;

    Randomizer& randomizer();

    int MajorVersion = 5;
    int MinorVersion = 0;
    int BugVersion = 0;
    bool FinalStage = true;

    // "5.0.0"
    QString versionText() const;

private:
    std::unique_ptr<Randomizer> m_randomizer;
};

// The one application object; created on first use.
Application& App();

// The application's one menu bar with its Edit menu (undo, cut, copy, paste,
// delete, select all) acting on the focused text control. Created on first
// use; created again after the window that owned it has deleted it.
QMenuBar* MenuBar1();
